/*
 * Draws shapes, lines and textures through an SDL renderer. Outlines and lines become triangles
 * with a narrow rim that fades to transparent, which smooths their edges; plain rectangles and
 * pies are drawn without that rim. The triangle-building methods share the vertex and index
 * buffers, so each clears them, fills them and hands them to Submit before the next shape starts.
 * Clips form a stack in which each entry lies within the one below it, and BeginTarget sets the
 * whole stack aside until the matching EndTarget.
 */
#include "platform/sdl/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rw::platform::sdl {
namespace {
constexpr float kFeather = 0.5f;  // half the soft edge, in pixels
constexpr float kDegrees = std::numbers::pi_v<float> / 180.f;

SDL_Vertex At(Vector2 p, SDL_Color color) { return {{p.x, p.y}, color, {0, 0}}; }

// The direction turned by a quarter and brought to length 1. A vector too short to have a
// direction gives zero instead of a division by almost nothing.
Vector2 Perpendicular(Vector2 d) {
    const float m = d.magnitude();
    return m > 1e-6f ? Vector2(-d.y / m, d.x / m) : Vector2(0, 0);
}

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

// Per point, the offset direction whose use at distance d keeps every edge at distance d (a miter),
// with sharp corners limited so that they do not spike.
std::vector<Vector2> Miters(std::span<const Vector2> points, bool closed) {
    const size_t n = points.size();
    std::vector<Vector2> miters(n);
    for (size_t i = 0; i < n; ++i) {
        // The ends of an open path have one edge only. The missing neighbour is replaced by the
        // point itself, and only the normal of the real edge is used.
        const bool first = i == 0 && !closed;
        const bool last = i + 1 == n && !closed;
        const Vector2 prev = points[first ? i : (i + n - 1) % n];
        const Vector2 next = points[last ? i : (i + 1) % n];
        const Vector2 inNormal = Perpendicular(points[i] - prev);
        const Vector2 outNormal = Perpendicular(next - points[i]);
        const Vector2 sum = first ? outNormal : last ? inNormal : inNormal + outNormal;
        // The argument is the sum turned a quarter back, so Perpendicular's own turn cancels out
        // and only its scaling to length 1 remains.
        const Vector2 dir = Perpendicular(Vector2(sum.y, -sum.x));  // sum, normalized
        // The cosine of half the turn: at a right-angled corner it is 0.71, so the miter is 1.41
        // long. The floor of 0.34 stops the length at about 2.9. Where a path doubles straight
        // back the normals cancel and the miter is zero.
        const float cosine = std::max(Dot(dir, first ? outNormal : inNormal), 0.34f);
        miters[i] = dir / cosine;
    }
    return miters;
}

// Points that repeat their neighbour give an edge without a direction; shapes drop them.
std::vector<Vector2> WithoutRepeats(std::span<const Vector2> points, bool closed) {
    std::vector<Vector2> out;
    out.reserve(points.size());
    for (const Vector2& p : points) {
        // Compared with the last point kept, not the last one seen, so a run of tiny steps still
        // yields a point once it has moved far enough.
        if (out.empty() || (p - out.back()).magnitude() > 0.01f) out.push_back(p);
    }
    // A closed outline may repeat its first point at the end; that would be an edge of no length,
    // so the last one goes.
    if (closed && out.size() > 1 && (out.front() - out.back()).magnitude() <= 0.01f) out.pop_back();
    return out;
}

// The shoelace sum. Its sign gives the winding: with y pointing down, a positive area means
// clockwise on screen, and FillConvex uses that to find the outside.
float SignedArea(std::span<const Vector2> points) {
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2 a = points[i];
        const Vector2 b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Convex when the outline turns the same way at each corner. Corners that are almost straight have
// no reliable sign and are passed over.
bool IsConvex(std::span<const Vector2> points) {
    const size_t n = points.size();
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vector2 a = points[(i + 1) % n] - points[i];
        const Vector2 b = points[(i + 2) % n] - points[(i + 1) % n];
        const float cross = a.x * b.y - a.y * b.x;
        if (std::abs(cross) < 1e-4f) continue;
        const int s = cross > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

Vector2 Centroid(std::span<const Vector2> points) {
    Vector2 sum;
    for (const Vector2& p : points) sum += p;
    return sum / static_cast<float>(points.size());
}

// Triangles of a convex outline that zigzag from its top to its bottom. Each one spans only a band
// of rows, which matters to the software renderer: it scans every triangle's bounding box, and a fan
// from the centre has boxes covering the shape many times over.
void AddStrip(std::span<const Vector2> outline, std::vector<int>& indices) {
    // Needs at least three points, which FillConvex has checked. The result is n - 2 triangles:
    // the first at the top, then one for each step of the loop.
    const size_t n = outline.size();
    size_t top = 0;
    for (size_t i = 1; i < n; ++i) {
        if (outline[i].y < outline[top].y) top = i;
    }
    // FillConvex stores an inner and an outer vertex for each point, so the inner one of point i
    // has index 2i.
    auto vertex = [](size_t i) { return 2 * static_cast<int>(i); };
    size_t left = (top + n - 1) % n, right = (top + 1) % n;
    indices.insert(indices.end(), {vertex(top), vertex(left), vertex(right)});
    for (size_t emitted = 1; emitted + 2 < n; ++emitted) {
        const size_t nextLeft = (left + n - 1) % n;
        const size_t nextRight = (right + 1) % n;
        // The side whose next point is higher moves on, which keeps both sides at about the same
        // row. For a square with points 0 to 3 from the top left, the triangles are 0, 3, 1 and
        // then 3, 1, 2.
        const bool stepLeft = outline[nextLeft].y < outline[nextRight].y;
        indices.insert(indices.end(), {vertex(left), vertex(right), vertex(stepLeft ? nextLeft : nextRight)});
        (stepLeft ? left : right) = stepLeft ? nextLeft : nextRight;
    }
}

// Joins the centre to each edge, including the one from the last point back to the first. It fits
// outlines whose edges can all be seen from the centre, such as a star.
void AddFan(size_t n, int centre, std::vector<int>& indices) {
    for (size_t i = 0; i < n; ++i) {
        indices.insert(indices.end(), {centre, 2 * static_cast<int>(i), 2 * static_cast<int>((i + 1) % n)});
    }
}

// The corners must be given in order around the quad; it is cut along the line from a to c.
void Quad(std::vector<int>& indices, int a, int b, int c, int d) { indices.insert(indices.end(), {a, b, c, a, c, d}); }

// Larger circles get more segments, within limits: radius 10 gets the minimum of 12, radius 100
// gets 80, and from radius 160 it stays at 128.
int CircleSegments(float radius) { return std::clamp(static_cast<int>(radius * 0.8f), 12, 128); }
}  // namespace

void Painter::Clear(Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

// Takes outlines that are not convex too: those are filled from their centroid instead of in a
// strip. Either winding works. Fewer than three distinct points draw nothing.
void Painter::FillConvex(std::span<const Vector2> shape, Color color) {
    const std::vector<Vector2> outline = WithoutRepeats(shape, true);
    const size_t n = outline.size();
    if (n < 3 || color.a <= 0) return;
    const std::vector<Vector2> miters = Miters(outline, true);
    // On a clockwise outline the miters point inwards, so they are flipped to make the fading rim
    // always fall outside.
    const float outward = SignedArea(outline) > 0 ? -1.f : 1.f;
    vertices_.clear();
    indices_.clear();
    const SDL_Color solid = ToSdl(color);
    // The same colour at zero alpha, so that the rim loses only opacity and does not darken on its
    // way out.
    const SDL_Color clear = ToSdl(color, 0);
    // Vertex 2i lies on the shape's inner edge, 2i + 1 a pixel further out, where the colour fades.
    for (size_t i = 0; i < n; ++i) {
        // Half the rim lies on each side of the true edge: an edge at x = 100 fades from 99.5 to
        // 100.5, and the shape keeps its apparent size.
        const Vector2 m = miters[i] * (outward * kFeather);
        vertices_.push_back(At(outline[i] - m, solid));
        vertices_.push_back(At(outline[i] + m, clear));
    }
    for (size_t i = 0; i < n; ++i) {
        const int inner = 2 * static_cast<int>(i);
        const int nextInner = 2 * static_cast<int>((i + 1) % n);
        Quad(indices_, inner, inner + 1, nextInner + 1, nextInner);
    }
    if (IsConvex(outline)) {
        AddStrip(outline, indices_);
    } else {
        // Added after the 2n rim vertices, so their numbering stays as it was and the centre is
        // simply the last index.
        vertices_.push_back(At(Centroid(outline), solid));
        AddFan(n, static_cast<int>(vertices_.size()) - 1, indices_);
    }
    Submit(vertices_, indices_);
}

void Painter::FillRect(const SDL_FRect& rect, Color color) {
    if (color.a <= 0) return;
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &rect);
}

void Painter::FillRoundedRect(const SDL_FRect& rect, float radius, Color color) {
    // A radius under half a pixel would not show, so the cheaper plain fill does.
    if (radius < 0.5f) return FillRect(rect, color);
    FillConvex(RoundedRectPoints(rect, radius), color);
}

void Painter::FillCircle(Vector2 centre, float radius, Color color) {
    if (radius <= 0) return;
    FillConvex(CirclePoints(centre, radius), color);
}

// The radius runs to the middle of the band: radius 20 with width 4 covers 18 to 22.
void Painter::Ring(Vector2 centre, float radius, float width, Color color) {
    if (radius <= 0) return;
    Polyline(CirclePoints(centre, radius), width, true, color);
}

// Angles start straight up and grow clockwise, as on a clock face; a negative sweep goes the other
// way. Sweeps past a full turn are cut to one, so the pie does not overlap itself and blend twice.
void Painter::FillPie(Vector2 centre, float radius, float startDegrees, float sweepDegrees, Color color) {
    sweepDegrees = std::clamp(sweepDegrees, -360.f, 360.f);
    if (radius <= 0 || std::abs(sweepDegrees) < 0.01f || color.a <= 0) return;
    // The pie gets its share of the full circle's segments: radius 50 has 40, so a sweep of 90
    // degrees takes 10 steps. Two is the least.
    const int steps =
        std::max(2, static_cast<int>(static_cast<float>(CircleSegments(radius)) * std::abs(sweepDegrees) / 360.f));
    const SDL_Color c = ToSdl(color);
    vertices_.clear();
    indices_.clear();
    vertices_.push_back(At(centre, c));
    // Runs to steps inclusive, as an arc of that many pieces has one more point. The centre is
    // vertex 0 and rim point i is vertex i + 1, so each triangle joins the centre to the previous
    // and the current rim point.
    for (int i = 0; i <= steps; ++i) {
        const float angle =
            (startDegrees + sweepDegrees * static_cast<float>(i) / static_cast<float>(steps)) * kDegrees;
        vertices_.push_back(At(centre + Vector2(std::sin(angle), -std::cos(angle)) * radius, c));
        if (i > 0) indices_.insert(indices_.end(), {0, i, i + 1});
    }
    Submit(vertices_, indices_);
}

void Painter::Line(Vector2 a, Vector2 b, float width, Color color) {
    const Vector2 points[] = {a, b};
    Polyline(points, width, false, color);
}

void Painter::Polyline(std::span<const Vector2> path, float width, bool closed, Color color) {
    const std::vector<Vector2> points = WithoutRepeats(path, closed);
    const size_t n = points.size();
    if (n < 2 || color.a <= 0) return;
    // Thinner than a pixel: draw a pixel-wide band, fainter, which reads as the thinner line.
    const float alpha = std::clamp(width, 0.f, 1.f);
    // Width 4 gives half 2: solid up to 1.5 from the path, gone at 2.5. Width 0.4 gives half 0.5
    // and alpha 0.4: the solid core shrinks to nothing and just the two fading sides remain.
    const float half = std::max(width, 1.f) * 0.5f;
    const std::vector<Vector2> miters = Miters(points, closed);
    const SDL_Color solid = ToSdl(color, alpha);
    const SDL_Color clear = ToSdl(color, 0);
    vertices_.clear();
    indices_.clear();
    // Four vertices across the path for each point: clear, solid, solid, clear. Vertex 4i is the
    // first of point i.
    for (size_t i = 0; i < n; ++i) {
        const Vector2 m = miters[i];
        vertices_.push_back(At(points[i] + m * (half + kFeather), clear));
        vertices_.push_back(At(points[i] + m * (half - kFeather), solid));
        vertices_.push_back(At(points[i] - m * (half - kFeather), solid));
        vertices_.push_back(At(points[i] - m * (half + kFeather), clear));
    }
    // A closed path has one more segment, from the last point to the first; the modulo below wraps
    // to it.
    const size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const int a = 4 * static_cast<int>(i);
        const int b = 4 * static_cast<int>((i + 1) % n);
        // Three quads side by side along the segment: a fading edge, the solid core and the other
        // fading edge.
        for (int strip = 0; strip < 3; ++strip) Quad(indices_, a + strip, b + strip, b + strip + 1, a + strip + 1);
    }
    Submit(vertices_, indices_);
}

void Painter::Texture(SDL_Texture* texture, const SDL_FRect& destination, Color tint) {
    if (!texture || tint.a <= 0) return;
    const SDL_Color c = ToSdl(tint);
    // SDL keeps these settings on the texture, so they are set at each draw; otherwise a texture
    // drawn twice would carry over its earlier tint.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(renderer_, texture, nullptr, &destination);
}

void Painter::PushClip(const SDL_FRect& rect) {
    // Rounded outwards to whole pixels so that no partly covered pixel is cut: x 10.4 with width
    // 5.2 becomes 10 to 16.
    SDL_Rect r{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)), 0, 0};
    r.w = std::max(0, static_cast<int>(std::ceil(rect.x + rect.w)) - r.x);
    r.h = std::max(0, static_cast<int>(std::ceil(rect.y + rect.h)) - r.y);
    if (!clips_.empty()) {
        SDL_Rect cut{};
        // With no overlap, an empty clip is still pushed. It hides what is drawn under it and
        // keeps each PushClip paired with one PopClip.
        if (!SDL_IntersectRect(&clips_.back(), &r, &cut)) cut = {r.x, r.y, 0, 0};
        r = cut;
    }
    clips_.push_back(r);
    ApplyClip();
}

void Painter::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

// Lets a caller skip what the current clip would hide anyway. A rectangle that only touches the
// clip's edge counts as hidden, and an empty clip hides everything.
bool Painter::ClippedAway(const SDL_FRect& rect) const {
    if (clips_.empty()) return false;
    const SDL_Rect& c = clips_.back();
    return c.w <= 0 || c.h <= 0 || rect.x >= static_cast<float>(c.x + c.w) || rect.y >= static_cast<float>(c.y + c.h) ||
           rect.x + rect.w <= static_cast<float>(c.x) || rect.y + rect.h <= static_cast<float>(c.y);
}

// On failure nothing has been saved or changed, so EndTarget must be called only after a true
// result; otherwise it would end an outer target instead.
bool Painter::BeginTarget(SDL_Texture* target) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, target) != 0) return false;
    // Slots stay in the list after EndTarget and are used again, so it grows only when targets
    // nest deeper than before.
    if (targetDepth_ == savedTargets_.size()) savedTargets_.emplace_back();
    SavedTarget& saved = savedTargets_[targetDepth_++];
    saved.target = previous;
    std::swap(saved.clips, clips_);  // swapped, not moved: both keep their room from frame to frame
    // The swap brings in whatever clips the reused slot last held; the new target must start
    // without them.
    clips_.clear();
    ApplyClip();
    return true;
}

void Painter::EndTarget() {
    if (targetDepth_ == 0) return;
    SavedTarget& saved = savedTargets_[--targetDepth_];
    SDL_SetRenderTarget(renderer_, saved.target);
    std::swap(saved.clips, clips_);
    // Set after the switch back, so that the restored clip applies to the restored target.
    ApplyClip();
}

void Painter::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // SDL treats an empty rectangle as "no clip", so an empty clip becomes one pixel far outside.
    SDL_Rect r = clips_.back();
    if (r.w <= 0 || r.h <= 0) r = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

void Painter::Submit(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
    // SDL's software renderer turns two consecutive one-colour triangles that make an axis-aligned
    // rectangle into a rectangle fill rounded to whole pixels, which can leave a row uncovered; every
    // other triangle first, then the rest, keeps such pairs apart.
    order_.clear();
    // The first pass takes triangles 0, 2, 4 and so on, the second 1, 3, 5: four triangles go out
    // as 0, 2, 1, 3.
    for (size_t start : {size_t{0}, size_t{3}}) {
        for (size_t t = start; t + 2 < indices.size(); t += 6)
            order_.insert(order_.end(), {indices[t], indices[t + 1], indices[t + 2]});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), order_.data(),
                       static_cast<int>(order_.size()));
}

// Channels are clamped first, as a value beyond 1 would not fit in a byte, and then rounded to
// nearest: 0.5 becomes 128. The scale touches alpha alone.
SDL_Color Painter::ToSdl(Color color, float alphaScale) {
    auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a * alphaScale)};
}

std::vector<Vector2> Painter::CirclePoints(Vector2 centre, float radius) {
    const int segments = CircleSegments(radius);
    std::vector<Vector2> points;
    points.reserve(static_cast<size_t>(segments));
    // Stops before the full turn, since the point there would repeat the first one; the callers
    // close the outline themselves.
    for (int i = 0; i < segments; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back(centre + Vector2(std::cos(angle), std::sin(angle)) * radius);
    }
    return points;
}

std::vector<Vector2> Painter::RoundedRectPoints(const SDL_FRect& rect, float radius) {
    // No more than half the shorter side, or the corners would overlap: a 100 by 20 rectangle
    // asked for radius 30 gets 10 and becomes a pill.
    radius = std::min({radius, rect.w * 0.5f, rect.h * 0.5f});
    const int steps = std::clamp(static_cast<int>(radius / 2), 3, 16);
    // The centres of the corner arcs, clockwise from the top right; the angles below depend on
    // this order.
    const Vector2 corners[] = {{rect.x + rect.w - radius, rect.y + radius},
                               {rect.x + rect.w - radius, rect.y + rect.h - radius},
                               {rect.x + radius, rect.y + rect.h - radius},
                               {rect.x + radius, rect.y + radius}};
    std::vector<Vector2> points;
    points.reserve(static_cast<size_t>(4 * (steps + 1)));
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= steps; ++i) {
            // Each corner turns a quarter, starting from straight up on the top-right one.
            const float angle =
                (static_cast<float>(corner) * 90.f + 90.f * static_cast<float>(i) / static_cast<float>(steps)) *
                kDegrees;
            // When a side has no straight part left, one arc ends where the next begins;
            // WithoutRepeats later drops the doubled point.
            points.push_back(corners[corner] + Vector2(std::sin(angle), -std::cos(angle)) * radius);
        }
    }
    return points;
}

}  // namespace rw::platform::sdl
