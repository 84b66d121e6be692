#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Geometry.h"

namespace rw::platform {

class Collider;
class Scene;

// A uniform grid over the ground plane (x and z) holding the live colliders of one scene by their
// enclosing spheres, so that a query tests only the colliders in the cells it passes through. The
// grid only narrows the search: every collider a query could reach is among its candidates, which come
// in the order of the scene's collider list, so the exact tests see them as they would see the whole
// list. Colliders are re-filed as they move: each update compares every collider's kept world sphere
// with the one it was filed under, which is cheap while nothing moved.
class ColliderGrid {
public:
    // Side of a cell in world units: about an enemy across, and a few frames of a projectile's flight.
    static constexpr float kCellSize = 2.f;

    // The grid of the current queries; rebuilt whenever it is asked about another scene.
    static ColliderGrid& Shared();

    // Brings the grid up to date with the scene's live colliders and returns them.
    const std::vector<Collider*>& Update(const Scene* scene);

    // Fills `out` with the indices (ascending, into the list Update returned) of the colliders whose
    // enclosing spheres may come within `reach` of the segment from `a` to `b`. False when the query
    // covers too much of the grid to be worth it, or is not a finite one: then test every collider.
    bool Candidates(const Vector3& a, const Vector3& b, float reach, std::vector<uint32_t>& out) const;

    size_t Oversized() const { return oversized_.size(); }

private:
    static constexpr size_t kBuckets = 1024;  // cells hash into these; sharing one only adds candidates
    static constexpr int kMaxSpan = 4;        // a collider wider than this many cells goes to oversized_
    static constexpr int kMaxQueryCells = 48;

    struct Range {
        int32_t x0 = 0, z0 = 0, x1 = -1, z1 = -1;  // inclusive cell range; empty when x1 < x0
        bool oversized = false;
    };
    struct Entry {
        Sphere bounds;
        Range range;
    };

    static Range RangeOf(const Sphere& bounds);
    static size_t Bucket(int32_t x, int32_t z);
    void Rebuild(const std::vector<Collider*>& colliders);
    void File(uint32_t index, const Range& range);
    void Unfile(uint32_t index, const Range& range);

    const Scene* scene_ = nullptr;
    uint64_t version_ = 0;  // of the scene's collider list when filed
    const std::vector<Collider*>* colliders_ = nullptr;
    std::vector<Entry> entries_;  // per collider, in list order
    std::array<std::vector<uint32_t>, kBuckets> buckets_;
    std::vector<uint32_t> used_;  // buckets that may hold something, to clear quickly
    std::vector<uint32_t> oversized_;
};

}  // namespace rw::platform
