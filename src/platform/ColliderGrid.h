#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Vector3.h"

namespace rw::platform {

class Collider;
class Scene;

// A uniform grid over the ground plane (x and z) holding the live colliders of one scene by their
// enclosing spheres, so that a query tests only the colliders in the cells it passes through. The
// grid only narrows the search: every collider a query could reach is among its candidates, which come
// in the order of the scene's collider list, so the exact tests see them as they would see the whole
// list. Colliders are re-filed as they move, and only those: a listed collider watches its transform,
// which goes on the transforms' moved list when it, or a parent, moves or the collider's shape
// changes; each update drains that list. A filed collider's transform is clean (its world pose read)
// whenever it is off the list, so its next change lists it again.
class ColliderGrid {
public:
    // Side of a cell in world units: about an enemy across, and a few frames of a projectile's flight.
    static constexpr float kCellSize = 2.f;

    // The grid of the current queries; rebuilt whenever it is asked about another scene.
    static ColliderGrid& Shared();

    // Brings the grid up to date with the scene's live colliders and returns them.
    const std::vector<Collider*>& Update(const Scene* scene);

    // The cells a query covers: the colliders whose enclosing spheres may come within `reach` of the
    // segment from `a` to `b` are filed in them. False when the query covers too much of the grid to be
    // worth it, or is not a finite one: then test every collider, and the grid need not be brought up to date.
    struct Cells {
        int32_t x0 = 0, z0 = 0, x1 = -1, z1 = -1;
    };
    static bool CellsOf(const Vector3& a, const Vector3& b, float reach, Cells& cells);

    // Fills `out` with the indices (ascending, into the list Update returned) of the colliders filed in
    // the cells.
    void Candidates(const Cells& cells, std::vector<uint32_t>& out) const;

    size_t Oversized() const { return oversized_.size(); }

private:
    static constexpr size_t kBuckets = 1024;  // cells hash into these; sharing one only adds candidates
    static constexpr int kMaxSpan = 4;        // a sphere wider than this many cells goes to oversized_
    static constexpr int kMaxBoxSpan = 64;    // a box is filed only in the cells under it, up to this wide
    static constexpr int kMaxQueryCells = 48;

    struct Range {
        int32_t x0 = 0, z0 = 0, x1 = -1, z1 = -1;  // inclusive cell range; empty when x1 < x0
        bool oversized = false;
    };
    // A box's outline on the ground: the convex hull of its corners in x and z, counter-clockwise. A
    // long wall's sphere covers the arena; its outline only a strip of cells.
    struct Footprint {
        std::array<float, 16> xz{};
        int count = 0;  // 0: no outline, every cell of the range is filed
        bool Touches(float x0, float z0, float x1, float z1) const;
    };
    static constexpr uint32_t kNone = UINT32_MAX;
    // What a collider was filed under.
    struct Entry {
        Range range;
        bool box = false;
        uint32_t next = kNone;  // the next collider in the list on the same transform
    };

    static Range RangeOf(const Sphere& bounds);
    static Range RangeOf(const Box& box, Footprint& footprint);
    static size_t Bucket(int32_t x, int32_t z);
    void Rebuild(const std::vector<Collider*>& colliders);
    // Works out the entry's cells from its collider's current shape, and whether they changed.
    bool Place(Entry& e, Footprint& footprint, const Collider* c) const;
    void File(uint32_t index, const Range& range, const Footprint& footprint);
    void Unfile(uint32_t index, const Range& range);

    const Scene* scene_ = nullptr;
    uint64_t version_ = 0;  // of the scene's collider list when filed
    const std::vector<Collider*>* colliders_ = nullptr;
    std::vector<Entry> entries_;  // per collider, in list order
    std::vector<Footprint> footprints_;
    std::array<std::vector<uint32_t>, kBuckets> buckets_;
    std::vector<uint32_t> used_;  // buckets that may hold something, to clear quickly
    std::vector<uint32_t> oversized_;
};

}  // namespace rw::platform
