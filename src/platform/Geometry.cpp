/*
 * Computes casts of a ray or a moving sphere against spheres and boxes, and overlap tests between
 * those shapes. A cast grows the target by the moving sphere's radius, so that only the path of
 * the centre has to be followed. Box casts work in the box's own frame: the face, edge and corner
 * passes offer their entries to one shared LocalHit, which keeps the nearest, and the result is
 * rotated back to world space at the end.
 */
#include "platform/Geometry.h"

#include <array>
#include <cmath>

namespace rw::platform {

namespace {

float At(const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

void Set(Vector3& v, int axis, float value) { (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value; }

Vector3 Axis(int axis, float sign) {
    Vector3 v;
    Set(v, axis, sign);
    return v;
}

// Squared distance from a point in the box's frame to the box, 0 when inside. Only axes on which
// the point lies beyond the half extent add to it: with half extents (1, 1, 1) the point (3, 0, 2)
// gives 4 + 1 = 5.
float SqrDistanceToBox(const Vector3& local, const Vector3& half) {
    float sum = 0;
    for (int k = 0; k < 3; ++k) {
        float outside = std::fabs(At(local, k)) - At(half, k);
        if (outside > 0) sum += outside * outside;
    }
    return sum;
}

// First t >= 0 with |offset + t·dir| = radius for a start outside the sphere; dir has unit length.
std::optional<float> EntryIntoSphere(const Vector3& offset, const Vector3& dir, float radius) {
    float b = Vector3::Dot(offset, dir);
    float c = offset.sqrMagnitude() - radius * radius;
    // c <= 0 means that the start is inside or on the sphere, b >= 0 that the ray does not
    // approach the centre. Neither can produce an entry.
    if (c <= 0 || b >= 0) return std::nullopt;
    float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    // The smaller root is the entry, the larger one the exit. Offset (-5, 0, 0), direction (1, 0,
    // 0) and radius 2 give b = -5, c = 21 and disc = 4, so t = 5 - 2 = 3.
    return -b - std::sqrt(disc);
}

// The best hit so far of a cast against a box, in the box's frame.
struct LocalHit {
    float distance;
    Vector3 point;
    Vector3 normal;
    bool found = false;

    void Offer(float t, const Vector3& p, const Vector3& n) {
        // `distance` starts as the maximum of the cast, so this one test drops hits out of range
        // as well as those behind a nearer one.
        if (t > distance) return;
        distance = t;
        point = p;
        normal = n;
        found = true;
    }
};

// The box grown by the cast radius is the union of three face slabs, twelve edge cylinders and eight
// corner spheres; the first entry into any of them is the first entry into the whole.
void CastFaces(const Vector3& o, const Vector3& d, const Vector3& h, float r, LocalHit& hit) {
    for (int k = 0; k < 3; ++k) {
        for (float s : {-1.f, 1.f}) {
            // Only a face whose outward normal points against the ray can be entered. This also
            // rules out a zero divisor in the next step.
            if (s * At(d, k) >= 0) continue;
            // Where the centre crosses the face plane pushed out by r. Half extent 1, r = 0.5,
            // origin 5 and direction -1 on this axis give (1.5 - 5) / -1 = 3.5 for s = 1.
            float t = (s * (At(h, k) + r) - At(o, k)) / At(d, k);
            if (t < 0) continue;
            Vector3 p = o + d * t;
            int i = (k + 1) % 3, j = (k + 2) % 3;
            // The crossing counts only above the original face. Beyond its rim the grown box is
            // rounded, which the edge and corner passes cover.
            if (std::fabs(At(p, i)) > At(h, i) || std::fabs(At(p, j)) > At(h, j)) continue;
            Vector3 n = Axis(k, s);
            // p is the centre of the moving sphere, so the contact on the real face lies one
            // radius back along the normal.
            hit.Offer(t, p - n * r, n);
        }
    }
}

void CastEdges(const Vector3& o, const Vector3& d, const Vector3& h, float r, LocalHit& hit) {
    for (int k = 0; k < 3; ++k) {
        int i = (k + 1) % 3, j = (k + 2) % 3;
        // Squared length of the direction seen along the edge. It is below 1 unless the ray is
        // perpendicular to the edge, so the quadratic here keeps the factor that EntryIntoSphere
        // can drop.
        float a = At(d, i) * At(d, i) + At(d, j) * At(d, j);
        // A ray practically parallel to the edge has no usable crossing with the cylinder's side,
        // and a is a divisor below.
        if (a < 1e-12f) continue;
        for (float si : {-1.f, 1.f}) {
            for (float sj : {-1.f, 1.f}) {
                float qi = At(o, i) - si * At(h, i), qj = At(o, j) - sj * At(h, j);
                float b = qi * At(d, i) + qj * At(d, j);
                float c = qi * qi + qj * qj - r * r;
                float disc = b * b - a * c;
                if (c <= 0 || b >= 0 || disc < 0) continue;
                float t = (-b - std::sqrt(disc)) / a;
                float along = At(o, k) + At(d, k) * t;
                // The cylinder is endless in the equation but the edge is not; past its ends the
                // corner spheres take over.
                if (std::fabs(along) > At(h, k)) continue;
                Vector3 point, normal;
                Set(point, i, si * At(h, i));
                Set(point, j, sj * At(h, j));
                Set(point, k, along);
                // At the contact the centre is exactly r away from the edge, so dividing by r
                // gives a unit normal. Cast runs this pass only for a radius above 0.
                Set(normal, i, (qi + At(d, i) * t) / r);
                Set(normal, j, (qj + At(d, j) * t) / r);
                hit.Offer(t, point, normal);
            }
        }
    }
}

void CastCorners(const Vector3& o, const Vector3& d, const Vector3& h, float r, LocalHit& hit) {
    for (int corner = 0; corner < 8; ++corner) {
        // The low three bits choose the signs of x, y and z: corner 5 (binary 101) is (+x, -y,
        // +z).
        Vector3 c{corner & 1 ? h.x : -h.x, corner & 2 ? h.y : -h.y, corner & 4 ? h.z : -h.z};
        if (auto t = EntryIntoSphere(o - c, d, r)) hit.Offer(*t, c, (o + d * *t - c) / r);
    }
}

}  // namespace

std::optional<CastHit> Geometry::Cast(const Ray& ray, float radius, float maxDistance, const Sphere& target) {
    float reach = target.radius + radius;
    auto t = EntryIntoSphere(ray.origin - target.center, ray.direction, reach);
    if (!t || *t > maxDistance) return std::nullopt;
    // At the hit the two centres are `reach` apart, so this has unit length. The contact is then
    // placed on the target's own surface, not on the grown one.
    Vector3 normal = (ray.origin + ray.direction * *t - target.center) / reach;
    return CastHit{*t, target.center + normal * target.radius, normal};
}

std::optional<CastHit> Geometry::Cast(const Ray& ray, float radius, float maxDistance, const Box& target) {
    // Undoing the rotation makes the box axis-aligned around the origin. Rotations keep lengths,
    // so distances found in this frame also hold in the world.
    Quaternion toLocal = target.rotation.Inverse();
    Vector3 o = toLocal * (ray.origin - target.center);
    Vector3 d = toLocal * ray.direction;
    const Vector3& h = target.halfExtents;
    // Each pass below knows just its own slab, cylinder or sphere, so a start anywhere within the
    // grown box has to be turned away here.
    if (SqrDistanceToBox(o, h) <= radius * radius) return std::nullopt;
    LocalHit hit{maxDistance, {}, {}};
    CastFaces(o, d, h, radius, hit);
    if (radius > 0) {
        CastEdges(o, d, h, radius, hit);
        CastCorners(o, d, h, radius, hit);
    }
    if (!hit.found) return std::nullopt;
    return CastHit{hit.distance, target.center + target.rotation * hit.point, target.rotation * hit.normal};
}

bool Geometry::Overlap(const Sphere& a, const Sphere& b) {
    float reach = a.radius + b.radius;
    return (a.center - b.center).sqrMagnitude() <= reach * reach;
}

bool Geometry::Overlap(const Sphere& a, const Box& b) {
    Vector3 local = b.rotation.Inverse() * (a.center - b.center);
    return SqrDistanceToBox(local, b.halfExtents) <= a.radius * a.radius;
}

// Separating-axis test over the 15 candidate axes: the faces of each box and the cross products of
// their edges.
bool Geometry::Overlap(const Box& a, const Box& b) {
    std::array<Vector3, 3> axesA{a.rotation * Vector3::right(), a.rotation * Vector3::up(),
                                 a.rotation * Vector3::forward()};
    std::array<Vector3, 3> axesB{b.rotation * Vector3::right(), b.rotation * Vector3::up(),
                                 b.rotation * Vector3::forward()};
    // Parallel edges make a cross product vanish; the epsilon keeps that axis from separating wrongly.
    constexpr float kEpsilon = 1e-6f;
    float rot[3][3], absRot[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // The cosine between axis i of a and axis j of b. With this table the rest of the test
            // works in a's frame and needs no further vectors.
            rot[i][j] = Vector3::Dot(axesA[i], axesB[j]);
            absRot[i][j] = std::fabs(rot[i][j]) + kEpsilon;
        }
    }
    Vector3 offset = b.center - a.center;
    float t[3] = {Vector3::Dot(offset, axesA[0]), Vector3::Dot(offset, axesA[1]), Vector3::Dot(offset, axesA[2])};
    float ea[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
    float eb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};

    for (int i = 0; i < 3; ++i) {
        // Half the width of b projected on a's axis i. Aligned boxes with half extents 1 and
        // centres 3 apart on x are separated, as 3 > 1 + 1 even with the epsilon.
        float rb = eb[0] * absRot[i][0] + eb[1] * absRot[i][1] + eb[2] * absRot[i][2];
        if (std::fabs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea[0] * absRot[0][j] + ea[1] * absRot[1][j] + ea[2] * absRot[2][j];
        // The offset is held in a's frame, so it is projected on b's axis j through the table.
        float dist = t[0] * rot[0][j] + t[1] * rot[1][j] + t[2] * rot[2][j];
        if (std::fabs(dist) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The axis is the cross product of edge i of a and edge j of b. It is perpendicular to
            // both, so ea[i] and eb[j] add nothing. It is not normalised, but both sides of the
            // comparison scale alike.
            float ra = ea[i1] * absRot[i2][j] + ea[i2] * absRot[i1][j];
            float rb = eb[j1] * absRot[i][j2] + eb[j2] * absRot[i][j1];
            float dist = t[i2] * rot[i1][j] - t[i1] * rot[i2][j];
            if (std::fabs(dist) > ra + rb) return false;
        }
    }
    // Two convex boxes that none of these axes separates must touch or overlap.
    return true;
}

}  // namespace rw::platform
