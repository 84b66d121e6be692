/*
 * Draws named icons as vector shapes. IconPainter::Draw fits a square into the given rectangle and
 * wraps painter, square and tint in a Pen, whose coordinates run from 0 to 1, so that a drawing
 * holds at any size. A name beginning with "cardlook:" is parsed and built from an outline and
 * marks by way of LookPen; other names are looked up in a table of drawing functions, and a name
 * found in neither way gets a placeholder. Within a drawing later shapes cover earlier ones, so
 * the order of calls is part of the picture.
 */
#include "platform/sdl/IconPainter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "platform/Log.h"
#include "platform/sdl/Painter.h"

namespace rw::platform::sdl {
namespace {
// Icon drawing in a unit square: (0, 0) top-left, (1, 1) bottom-right.
class Pen {
public:
    // Keeps a reference to the painter, so a pen must not outlive it; Draw makes one on the stack
    // for a single icon.
    Pen(Painter& painter, const SDL_FRect& square, Color tint) : painter_(painter), square_(square), tint_(tint) {}

    Vector2 At(float u, float v) const { return {square_.x + u * square_.w, square_.y + v * square_.h}; }
    // Lengths scale by the width alone, which keeps circles round and is right only because Draw
    // passes a square.
    float Len(float units) const { return units * square_.w; }
    Color Tint(uint32_t rgb, float alpha = 1) const {
        const Color c = Color::FromHex(rgb, alpha);
        // The tint multiplies each channel: 1 leaves the icon's own colour, while white artwork
        // takes on the tint's colour. The alphas multiply too, so a faded image also fades its
        // highlights.
        return {c.r * tint_.r, c.g * tint_.g, c.b * tint_.b, c.a * tint_.a};
    }

    void Circle(float u, float v, float r, uint32_t rgb, float alpha = 1) const {
        painter_.FillCircle(At(u, v), Len(r), Tint(rgb, alpha));
    }
    void Ring(float u, float v, float r, float width, uint32_t rgb) const {
        painter_.Ring(At(u, v), Len(r), Len(width), Tint(rgb));
    }
    void Shape(std::initializer_list<Vector2> unitPoints, uint32_t rgb, float alpha = 1) const {
        painter_.FillConvex(Points(unitPoints), Tint(rgb, alpha));
    }
    void Outline(std::initializer_list<Vector2> unitPoints, float width, uint32_t rgb) const {
        painter_.Polyline(Points(unitPoints), Len(width), true, Tint(rgb));
    }
    void Fill(const std::vector<Vector2>& unitPoints, uint32_t rgb) const {
        painter_.FillConvex(Points(unitPoints), Tint(rgb));
    }
    void Poly(const std::vector<Vector2>& unitPoints, float width, uint32_t rgb) const {
        painter_.Polyline(Points(unitPoints), Len(width), true, Tint(rgb));
    }
    void Box(float u, float v, float w, float h, float radius, uint32_t rgb) const {
        painter_.FillRoundedRect({At(u, v).x, At(u, v).y, Len(w), Len(h)}, Len(radius), Tint(rgb));
    }
    void Line(float u0, float v0, float u1, float v1, float width, uint32_t rgb) const {
        painter_.Line(At(u0, v0), At(u1, v1), Len(width), Tint(rgb));
    }
    // A regular star or gear outline around (u, v), alternating between two radii.
    void Spikes(float u, float v, int points, float outer, float inner, float turn, uint32_t rgb) const {
        std::vector<Vector2> outline;
        for (int i = 0; i < points * 2; ++i) {
            // Corners are evenly spaced, even ones on the outer radius and odd ones on the inner:
            // 5 points give ten corners 36 degrees apart. With a turn of 0 the first is straight
            // up, since v grows downwards and the cosine is subtracted. Equal radii give a regular
            // polygon of twice `points` corners.
            const float a = turn + std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
            const float r = i % 2 == 0 ? outer : inner;
            outline.push_back(At(u + r * std::sin(a), v - r * std::cos(a)));
        }
        painter_.FillConvex(outline, Tint(rgb));
    }

private:
    template <typename List>
    std::vector<Vector2> Points(const List& unitPoints) const {
        std::vector<Vector2> points;
        for (const Vector2& p : unitPoints) points.push_back(At(p.x, p.y));
        return points;
    }

    Painter& painter_;
    SDL_FRect square_;
    Color tint_;
};

void Coin(const Pen& p) {
    // The dark disc sits 0.03 lower than the bright one of the same size, so only a crescent of it
    // shows, as the coin's edge.
    p.Circle(0.5f, 0.53f, 0.44f, 0xa8741a);
    p.Circle(0.5f, 0.5f, 0.44f, 0xf5c542);
    p.Circle(0.5f, 0.5f, 0.32f, 0xffd966);
    p.Ring(0.5f, 0.5f, 0.32f, 0.05f, 0xd9a12e);
    p.Box(0.44f, 0.3f, 0.12f, 0.4f, 0.05f, 0xd9a12e);
    p.Circle(0.36f, 0.34f, 0.06f, 0xfff3c4, 0.8f);
}

void Gem(const Pen& p, uint32_t body, uint32_t light, uint32_t dark) {
    // The whole outline is filled first; the light top band and the dark left facet then cover
    // parts of it, so gaps between facets show the body colour.
    p.Shape({{0.26f, 0.16f}, {0.74f, 0.16f}, {0.94f, 0.38f}, {0.5f, 0.9f}, {0.06f, 0.38f}}, body);
    p.Shape({{0.26f, 0.16f}, {0.74f, 0.16f}, {0.94f, 0.38f}, {0.06f, 0.38f}}, light);
    p.Shape({{0.5f, 0.9f}, {0.06f, 0.38f}, {0.34f, 0.38f}}, dark);
    p.Shape({{0.34f, 0.2f}, {0.46f, 0.2f}, {0.38f, 0.34f}}, 0xffffff, 0.85f);
}

void Ruby(const Pen& p) {
    // Equal radii make this an octagon. The turn of pi / 8, or 22.5 degrees, puts corners on both
    // sides of straight up and so gives it a flat top.
    p.Spikes(0.5f, 0.5f, 4, 0.42f, 0.42f, std::numbers::pi_v<float> / 8, 0xc2185b);
    p.Spikes(0.5f, 0.5f, 4, 0.26f, 0.26f, std::numbers::pi_v<float> / 8, 0xf06292);
    p.Shape({{0.38f, 0.26f}, {0.5f, 0.24f}, {0.4f, 0.38f}}, 0xffffff, 0.8f);
}

void Dice(const Pen& p) {
    // The same box 0.04 lower in grey leaves a strip below the white face as its thickness.
    p.Box(0.1f, 0.14f, 0.8f, 0.8f, 0.16f, 0x9e9e9e);
    p.Box(0.1f, 0.1f, 0.8f, 0.8f, 0.16f, 0xfafafa);
    for (const auto& [u, v] : {std::pair{0.3f, 0.3f}, {0.7f, 0.3f}, {0.5f, 0.5f}, {0.3f, 0.7f}, {0.7f, 0.7f}}) {
        p.Circle(u, v, 0.075f, 0x263238);
    }
}

void Key(const Pen& p) {
    p.Ring(0.3f, 0.34f, 0.17f, 0.1f, 0xf2b233);
    p.Line(0.42f, 0.46f, 0.86f, 0.9f, 0.12f, 0xf2b233);
    // Both teeth start on the shaft, where v is u + 0.04, and leave it at a right angle. Moving
    // the shaft means moving them as well.
    p.Line(0.66f, 0.7f, 0.76f, 0.6f, 0.1f, 0xf2b233);
    p.Line(0.78f, 0.82f, 0.88f, 0.72f, 0.1f, 0xf2b233);
}

void Sword(const Pen& p) {
    p.Shape({{0.86f, 0.08f}, {0.92f, 0.14f}, {0.44f, 0.66f}, {0.34f, 0.56f}}, 0xdfe6ee);
    // The last point is the middle of the blade's lower end, between (0.44, 0.66) and (0.34,
    // 0.56), so the dark part covers one half of the blade lengthwise.
    p.Shape({{0.86f, 0.08f}, {0.92f, 0.14f}, {0.39f, 0.61f}}, 0xa9b4c2);
    p.Line(0.22f, 0.5f, 0.5f, 0.78f, 0.09f, 0xc9932a);
    p.Line(0.38f, 0.62f, 0.18f, 0.82f, 0.09f, 0x6d4c41);
    p.Circle(0.15f, 0.85f, 0.07f, 0xc9932a);
}

void Shield(const Pen& p) {
    const std::initializer_list<Vector2> outline = {{0.5f, 0.06f}, {0.88f, 0.18f}, {0.84f, 0.56f},
                                                    {0.5f, 0.94f}, {0.16f, 0.56f}, {0.12f, 0.18f}};
    p.Shape(outline, 0x3f8fe0);
    // Darkens the right half by reusing the outline's points on that side. The rim and the centre
    // line come afterwards and hide the seam.
    p.Shape({{0.5f, 0.06f}, {0.88f, 0.18f}, {0.84f, 0.56f}, {0.5f, 0.94f}}, 0x2f6fb8);
    p.Outline(outline, 0.07f, 0xcfd8dc);
    p.Line(0.5f, 0.12f, 0.5f, 0.88f, 0.07f, 0xcfd8dc);
}

void Heart(const Pen& p) {
    p.Circle(0.32f, 0.36f, 0.22f, 0xe53950);
    p.Circle(0.68f, 0.36f, 0.22f, 0xe53950);
    // At v = 0.42 the two circles reach out to about u = 0.108 and 0.892, so the triangle's
    // corners at 0.11 and 0.89 continue their edges without a visible step.
    p.Shape({{0.11f, 0.42f}, {0.89f, 0.42f}, {0.5f, 0.88f}}, 0xe53950);
    p.Circle(0.3f, 0.3f, 0.07f, 0xffffff, 0.7f);
}

void Star(const Pen& p) {
    // A slightly larger, darker star set 0.02 lower shows around the bright one as its rim.
    p.Spikes(0.5f, 0.54f, 5, 0.46f, 0.2f, 0, 0xd9a12e);
    p.Spikes(0.5f, 0.52f, 5, 0.42f, 0.18f, 0, 0xffd54f);
}

void Lock(const Pen& p) {
    // The ring is drawn first so that the body, which starts at v = 0.42, hides its lower half and
    // leaves a shackle.
    p.Ring(0.5f, 0.4f, 0.2f, 0.09f, 0x90a4ae);
    p.Box(0.18f, 0.42f, 0.64f, 0.5f, 0.1f, 0xf2b233);
    p.Circle(0.5f, 0.6f, 0.07f, 0x5d4037);
    p.Box(0.47f, 0.62f, 0.06f, 0.16f, 0.02f, 0x5d4037);
}

void Gear(const Pen& p) {
    for (int i = 0; i < 8; ++i) {
        const float a = std::numbers::pi_v<float> * static_cast<float>(i) / 4;
        // Eight spokes 45 degrees apart. The disc drawn next has radius 0.32 and covers their
        // inner ends, leaving teeth about 0.1 long. The hole is a dark disc and not an opening.
        p.Line(0.5f, 0.5f, 0.5f + 0.42f * std::sin(a), 0.5f - 0.42f * std::cos(a), 0.16f, 0x90a4ae);
    }
    p.Circle(0.5f, 0.5f, 0.32f, 0x90a4ae);
    p.Circle(0.5f, 0.5f, 0.13f, 0x37474f);
}

void Skull(const Pen& p) {
    p.Circle(0.5f, 0.42f, 0.34f, 0xeceff1);
    p.Box(0.3f, 0.56f, 0.4f, 0.3f, 0.08f, 0xeceff1);
    p.Circle(0.37f, 0.44f, 0.09f, 0x263238);
    p.Circle(0.63f, 0.44f, 0.09f, 0x263238);
    p.Shape({{0.5f, 0.56f}, {0.56f, 0.66f}, {0.44f, 0.66f}}, 0x263238);
    for (float u : {0.4f, 0.5f, 0.6f}) p.Line(u, 0.74f, u, 0.86f, 0.03f, 0x90a4ae);
}

void Bolt(const Pen& p) {
    // A zigzag is not convex and the pen fills convex shapes, so the bolt is two convex pieces
    // that overlap between v = 0.44 and 0.56; the overlap keeps a gap from showing.
    p.Shape({{0.6f, 0.04f}, {0.2f, 0.56f}, {0.5f, 0.56f}, {0.62f, 0.4f}}, 0xffca28);
    p.Shape({{0.36f, 0.44f}, {0.8f, 0.44f}, {0.4f, 0.96f}}, 0xffca28);
    p.Shape({{0.6f, 0.04f}, {0.62f, 0.4f}, {0.5f, 0.4f}}, 0xfff59d);
}

void Clock(const Pen& p) {
    p.Circle(0.5f, 0.5f, 0.44f, 0xfafafa);
    p.Ring(0.5f, 0.5f, 0.42f, 0.07f, 0x37474f);
    p.Line(0.5f, 0.5f, 0.5f, 0.24f, 0.06f, 0x37474f);
    p.Line(0.5f, 0.5f, 0.7f, 0.58f, 0.06f, 0x37474f);
    p.Circle(0.5f, 0.5f, 0.05f, 0xe53950);
}

void Tower(const Pen& p) {
    p.Line(0.5f, 0.04f, 0.5f, 0.24f, 0.03f, 0x5d4037);
    p.Shape({{0.52f, 0.04f}, {0.72f, 0.1f}, {0.52f, 0.16f}}, 0xe53950);
    p.Box(0.26f, 0.32f, 0.48f, 0.6f, 0.02f, 0x90a4ae);
    p.Box(0.2f, 0.24f, 0.6f, 0.12f, 0.02f, 0xb0bec5);
    // Three battlements 0.12 wide with gaps of 0.12: the first starts at 0.2 and the last ends at
    // 0.8, flush with the ledge below. The middle one also covers the foot of the flagpole.
    for (float u : {0.2f, 0.44f, 0.68f}) p.Box(u, 0.18f, 0.12f, 0.1f, 0.01f, 0xb0bec5);
    p.Box(0.41f, 0.68f, 0.18f, 0.24f, 0.09f, 0x455a64);
    p.Box(0.33f, 0.44f, 0.1f, 0.12f, 0.02f, 0x455a64);
    p.Box(0.57f, 0.44f, 0.1f, 0.12f, 0.02f, 0x455a64);
}

// Points down at what the tutorial wants pressed; the dark rim keeps it clear on any background.
void TutorialArrow(const Pen& p) {
    // The two dark shapes form a larger arrow under the yellow pair, and what sticks out is the
    // rim. The tip lies exactly on the bottom edge of the square.
    p.Box(0.3f, 0.0f, 0.4f, 0.56f, 0.08f, 0x3e2723);
    p.Shape({{0.02f, 0.44f}, {0.98f, 0.44f}, {0.5f, 1.0f}}, 0x3e2723);
    p.Box(0.36f, 0.05f, 0.28f, 0.48f, 0.05f, 0xffd54f);
    p.Shape({{0.14f, 0.5f}, {0.86f, 0.5f}, {0.5f, 0.92f}}, 0xffd54f);
    p.Shape({{0.36f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.82f}}, 0xffecb3);
}

void TutorialArrowUp(const Pen& p) {
    p.Box(0.3f, 0.44f, 0.4f, 0.56f, 0.08f, 0x3e2723);
    p.Shape({{0.02f, 0.56f}, {0.98f, 0.56f}, {0.5f, 0.0f}}, 0x3e2723);
    p.Box(0.36f, 0.47f, 0.28f, 0.48f, 0.05f, 0xffd54f);
    p.Shape({{0.14f, 0.5f}, {0.86f, 0.5f}, {0.5f, 0.08f}}, 0xffd54f);
    p.Shape({{0.36f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.18f}}, 0xffecb3);
}

// TutorialArrow with u and v exchanged, so that its tip touches the right edge.
void TutorialArrowRight(const Pen& p) {
    p.Box(0.0f, 0.3f, 0.56f, 0.4f, 0.08f, 0x3e2723);
    p.Shape({{0.44f, 0.02f}, {0.44f, 0.98f}, {1.0f, 0.5f}}, 0x3e2723);
    p.Box(0.05f, 0.36f, 0.48f, 0.28f, 0.05f, 0xffd54f);
    p.Shape({{0.5f, 0.14f}, {0.5f, 0.86f}, {0.92f, 0.5f}}, 0xffd54f);
    p.Shape({{0.5f, 0.36f}, {0.5f, 0.5f}, {0.82f, 0.5f}}, 0xffecb3);
}

void Placeholder(const Pen& p) {
    p.Box(0.12f, 0.12f, 0.76f, 0.76f, 0.16f, 0x7e57c2);
    p.Shape({{0.5f, 0.28f}, {0.72f, 0.5f}, {0.5f, 0.72f}, {0.28f, 0.5f}}, 0xede7f6);
}

using Drawing = void (*)(const Pen&);

const std::map<std::string_view, Drawing>& Drawings() {
    // Built on the first call and kept for the rest of the run. The keys are views of string
    // literals, so they stay valid and a lookup needs no string copy.
    static const std::map<std::string_view, Drawing> drawings = {
        {"coin", Coin},
        {"gem", [](const Pen& p) { Gem(p, 0x29b6f6, 0x81d4fa, 0x0288d1); }},
        {"ruby", Ruby},
        {"dice", Dice},
        {"key", Key},
        {"sword", Sword},
        {"shield", Shield},
        {"heart", Heart},
        {"star", Star},
        {"lock", Lock},
        {"gear", Gear},
        {"skull", Skull},
        {"bolt", Bolt},
        {"clock", Clock},
        {"tower", Tower},
        {"tutorial_arrow", TutorialArrow},
        {"tutorial_arrow_right", TutorialArrowRight},
        {"tutorial_arrow_up", TutorialArrowUp},
        // The upgrade panel's icons, each drawn as the stat it raises.
        {"upgrade_attack", Sword},
        {"upgrade_attack_time", Bolt},
        {"upgrade_critical_chance", Star},
        {"upgrade_critical_factor", Star},
        {"upgrade_attack_range", Tower},
        {"upgrade_damage_per_meter", Sword},
        {"upgrade_health", Heart},
        {"upgrade_health_regen", Heart},
        {"upgrade_defense_percent", Shield},
        {"upgrade_defense_absolute", Shield},
        {"upgrade_supreme_atk", Sword},
        {"upgrade_supreme_hp", Heart},
        {"upgrade_boss_damage", Skull},
        {"upgrade_idle_time", Clock},
        {"upgrade_skill_cooldown", Gear},
    };
    return drawings;
}
// A gear card's picture, "cardlook:<shape>:<mark>:<count>:<rotation>" (see CardLook in the catalogue):
// an emblem outline with a mark repeated around its centre, turned clockwise by `rotation` degrees.
// It is drawn in light tones so that the image's tint (the card's rarity colour) colours it.
class LookPen {
public:
    // The pen is held by reference and must outlive the look. The rotation is kept in radians, and
    // only Polar and what is built on it apply it.
    LookPen(const Pen& pen, float rotationDegrees) : pen_(pen), turn_(rotationDegrees * kRad) {}

    // A point at `radius` from the centre, `degrees` clockwise from straight up, after the look's turn.
    Vector2 Polar(float degrees, float radius) const {
        // With no turn, 0 degrees gives (0.5, 0.5 - radius), the top, and 90 gives (0.5 + radius,
        // 0.5), the right: clockwise, because v grows downwards.
        const float a = degrees * kRad + turn_;
        return {0.5f + radius * std::sin(a), 0.5f - radius * std::cos(a)};
    }
    // A point of a mark drawn at `centre`, in the mark's own frame turned by `degrees`.
    static Vector2 Local(Vector2 centre, float degrees, float x, float y) {
        const float a = degrees * kRad;
        // A plain rotation about `centre`: at 90 degrees the mark's own up, (0, -1), comes out as
        // (1, 0), to the right. It is static and does not know the look's turn, so callers include
        // that in `degrees`.
        return {centre.x + x * std::cos(a) - y * std::sin(a), centre.y + x * std::sin(a) + y * std::cos(a)};
    }
    // `first` is the angle of the first corner; at 0 the shape stands with a corner at the top.
    std::vector<Vector2> Regular(int corners, float radius, float first = 0) const {
        std::vector<Vector2> points;
        for (int i = 0; i < corners; ++i)
            points.push_back(Polar(first + 360.f * static_cast<float>(i) / static_cast<float>(corners), radius));
        return points;
    }
    const Pen& pen() const { return pen_; }

private:
    static constexpr float kRad = std::numbers::pi_v<float> / 180.f;
    const Pen& pen_;
    float turn_;
};

std::vector<Vector2> LookOutline(const LookPen& look, std::string_view shape, int count) {
    if (shape == "Triangle") return look.Regular(3, 0.46f);
    // Starting at 45 degrees puts the corners on the diagonals, so the square lies on a flat side.
    // The hexagon's 30 gives it a flat top in the same way.
    if (shape == "Square") return look.Regular(4, 0.46f, 45);
    if (shape == "Diamond")
        return {look.Polar(0, 0.47f), look.Polar(90, 0.34f), look.Polar(180, 0.47f), look.Polar(270, 0.34f)};
    if (shape == "Pentagon") return look.Regular(5, 0.45f);
    if (shape == "Hexagon") return look.Regular(6, 0.45f, 30);
    if (shape == "Star") {
        // For a star the count sets the points of the outline, not the marks. It is held to 3 to
        // 8; 5 gives ten corners 36 degrees apart.
        const int points = std::clamp(count, 3, 8);
        std::vector<Vector2> outline;
        for (int i = 0; i < points * 2; ++i)
            outline.push_back(
                look.Polar(180.f * static_cast<float>(i) / static_cast<float>(points), i % 2 == 0 ? 0.47f : 0.25f));
        return outline;
    }
    if (shape == "Shield") {
        return {look.Polar(0, 0.44f),   look.Polar(52, 0.5f),   look.Polar(110, 0.36f),
                look.Polar(180, 0.46f), look.Polar(250, 0.36f), look.Polar(308, 0.5f)};
    }
    if (shape == "Drop") {
        // The tip comes first, then 13 points 20 degrees apart, from 60 degrees clockwise through
        // the bottom to 300, which close the round part.
        std::vector<Vector2> outline{look.Polar(0, 0.47f)};
        for (int i = 0; i <= 12; ++i) {
            const float a = 60.f + 240.f * static_cast<float>(i) / 12.f;
            const Vector2 c = look.Polar(180, 0.12f);
            const Vector2 edge = look.Polar(a, 0.3f);
            // Polar measures from the middle of the square, so taking off 0.5 and adding c moves
            // the arc to a centre 0.12 lower. Both points carry the look's turn, so the drop turns
            // as one piece.
            outline.push_back({c.x + edge.x - 0.5f, c.y + edge.y - 0.5f});
        }
        return outline;
    }
    return look.Regular(24, 0.45f);  // Circle, and any shape this painter does not know
}

void LookMark(const LookPen& look, std::string_view mark, Vector2 at, float degrees, float size) {
    const Pen& p = look.pen();
    constexpr uint32_t kInk = 0x262a38;
    // Marks are written in units of `size` around their own middle, and this maps them into the
    // square. Stroke widths are not scaled, so small and large marks have equally thick lines.
    const auto local = [&](float x, float y) { return LookPen::Local(at, degrees, x * size, y * size); };
    const auto line = [&](Vector2 a, Vector2 b) { p.Line(a.x, a.y, b.x, b.y, 0.045f, kInk); };
    // A name that matches no branch draws nothing, which leaves the emblem plain.
    if (mark == "Dot") {
        p.Circle(at.x, at.y, 0.5f * size, kInk);
    } else if (mark == "Ring") {
        p.Ring(at.x, at.y, 0.5f * size, 0.04f, kInk);
    } else if (mark == "Cross") {
        line(local(-0.6f, -0.6f), local(0.6f, 0.6f));
        line(local(-0.6f, 0.6f), local(0.6f, -0.6f));
    } else if (mark == "Bar") {
        line(local(-0.7f, 0), local(0.7f, 0));
    } else if (mark == "Chevron") {
        line(local(-0.6f, 0.3f), local(0, -0.35f));
        line(local(0, -0.35f), local(0.6f, 0.3f));
    } else if (mark == "Spikes") {
        const Vector2 a = local(0, -0.7f), b = local(0.45f, 0.45f), c = local(-0.45f, 0.45f);
        p.Shape({a, b, c}, kInk);
    } else if (mark == "Bolt") {
        line(local(0.25f, -0.75f), local(-0.3f, 0.05f));
        line(local(-0.3f, 0.05f), local(0.3f, -0.05f));
        line(local(0.3f, -0.05f), local(-0.25f, 0.75f));
    } else if (mark == "Wave") {
        // Eight straight pieces follow a sine from x = -0.75 to 0.75, slightly more than one full
        // wave; each piece starts where the last one ended.
        Vector2 previous = local(-0.75f, 0);
        for (int i = 1; i <= 8; ++i) {
            const float x = -0.75f + 1.5f * static_cast<float>(i) / 8.f;
            const Vector2 next = local(x, 0.3f * std::sin(x * std::numbers::pi_v<float> * 1.4f));
            line(previous, next);
            previous = next;
        }
    }
}

bool DrawCardLook(std::string_view name, const Pen& pen) {
    constexpr std::string_view kPrefix = "cardlook:";
    // The checks down to the rotation return false before anything is drawn, so Draw can go on to
    // its table and the placeholder on a clean square.
    if (!name.starts_with(kPrefix)) return false;
    std::vector<std::string_view> parts;
    // "cardlook:Hexagon:Dot:3:30" splits into Hexagon, Dot, 3 and 30. Empty fields are kept, so a
    // trailing colon makes a fifth part and the name is refused. The parts are views into `name`
    // and copy no text.
    for (std::string_view rest = name.substr(kPrefix.size());;) {
        const size_t colon = rest.find(':');
        parts.push_back(rest.substr(0, colon));
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    if (parts.size() != 4) return false;
    int count = 1;
    const auto [countEnd, countError] = std::from_chars(parts[2].data(), parts[2].data() + parts[2].size(), count);
    // The number must fill its whole field: an empty field fails by the error code, and "3x" by
    // the end pointer. The views have no terminator, so the end is passed explicitly.
    if (countError != std::errc() || countEnd != parts[2].data() + parts[2].size()) return false;
    // Rotation is written as a decimal; from_chars of float is not in every standard library we build with.
    float rotation = 0;
    try {
        // std::stof needs a real string and throws on text that is no number or is out of range;
        // both exceptions end in the catch below.
        rotation = std::stof(std::string(parts[3]));
    } catch (const std::exception&) {
        return false;
    }
    const LookPen look(pen, rotation);
    const std::string_view shape = parts[0], mark = parts[1];
    const std::vector<Vector2> outline = LookOutline(look, shape, count);
    pen.Fill(outline, 0xffffff);
    // 0xb8 is 184 of 255, so after tinting the rim has about 72 percent of the fill's brightness
    // in the same hue.
    pen.Poly(outline, 0.05f, 0xb8b8b8);
    // A star has spent its count on points and carries one mark; for other shapes 0 becomes 1 and
    // 9 becomes 6.
    const int marks = shape == "Star" ? 1 : std::clamp(count, 1, 6);
    if (marks == 1) {
        // Radius 0 is the centre at any angle. A lone mark has room to be larger than those set in
        // a ring.
        LookMark(look, mark, look.Polar(0, 0), rotation, 0.22f);
    } else {
        for (int i = 0; i < marks; ++i) {
            const float degrees = 360.f * static_cast<float>(i) / static_cast<float>(marks);
            // Three marks stand at 0, 120 and 240 degrees, each turned so that its top faces
            // outwards. Polar adds the look's rotation to the position by itself, but the mark's
            // own angle needs it added here.
            LookMark(look, mark, look.Polar(degrees, 0.17f), rotation + degrees, 0.12f);
        }
    }
    return true;
}
}  // namespace

void IconPainter::Draw(std::string_view name, const SDL_FRect& rect, Color tint, Painter& painter) {
    const float side = std::min(rect.w, rect.h);
    // An empty or negative rectangle draws nothing, and its name is not reported either.
    if (side <= 0) return;
    // The largest square that fits, centred: a 100 x 60 rectangle at the origin gives a square of
    // side 60 at (20, 0).
    const SDL_FRect square{rect.x + (rect.w - side) * 0.5f, rect.y + (rect.h - side) * 0.5f, side, side};
    const Pen pen(painter, square, tint);
    if (DrawCardLook(name, pen)) return;
    const auto it = Drawings().find(name);
    if (it != Drawings().end()) {
        it->second(pen);
        return;
    }
    // insert reports true only for a name not seen before, so an icon that is missing frame after
    // frame is logged once by this painter.
    if (reported_.insert(std::string(name)).second) {
        Log::Warning("No icon named \"" + std::string(name) + "\"; drawing a placeholder");
    }
    Placeholder(pen);
}

}  // namespace rw::platform::sdl
