/*
 * Files colliders into hashed 2-unit cells on the x and z plane, so that a query gathers only
 * those near it. Update rebuilds everything when the scene, its collider list or the list's
 * version differs; otherwise it drains the transforms' moved list and re-files the colliders whose
 * cells may have changed. Each entry remembers the range it was filed under, because Unfile needs
 * the old range to find the copies again. CellsOf and Candidates serve the lookup, and the indices
 * they lead to hold only for the list from the latest Update.
 */
#include "platform/ColliderGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/BoxCollider.h"
#include "platform/Collider.h"
#include "platform/SceneRegistry.h"
#include "platform/Transform.h"

namespace rw::platform {

namespace {

// Cell coordinates stay far inside int32 for anything filed; bigger or non-finite values go to the
// oversized list (colliders) or make the query test everything.
constexpr float kMaxCoordinate = 1e6f;

// Floor rather than truncation keeps cells the same width below zero: -0.5 lands in cell -1, where
// a plain cast would put it in cell 0.
int32_t CellOf(float v) { return static_cast<int32_t>(std::floor(v / ColliderGrid::kCellSize)); }

bool Finite(float v) { return std::fabs(v) <= kMaxCoordinate; }  // false for NaN too

}  // namespace

ColliderGrid& ColliderGrid::Shared() {
    static ColliderGrid grid;
    return grid;
}

size_t ColliderGrid::Bucket(int32_t x, int32_t z) {
    // Unsigned arithmetic lets the products wrap for negative or large coordinates. The mask acts
    // as a modulo because kBuckets is a power of two.
    const uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(z) * 19349663u;
    return (h ^ (h >> 13)) & (kBuckets - 1);
}

ColliderGrid::Range ColliderGrid::RangeOf(const Sphere& b) {
    Range r;
    // Padded well beyond rounding, so that a collider the exact tests could reach is never left out.
    const float pad = b.radius * 1.01f + 1e-3f + 1e-5f * (std::fabs(b.center.x) + std::fabs(b.center.z));
    // The last two tests are negated so that NaN fails them and goes to the oversized list. With
    // 2-unit cells and a span of 4, a pad above 4 is oversized.
    if (!Finite(b.center.x) || !Finite(b.center.z) || !(b.radius >= 0) || !(pad * 2 <= kCellSize * kMaxSpan)) {
        r.oversized = true;
        return r;
    }
    // A sphere of radius 1 at the origin has a pad of 1.011, so x and z both run from cell -1 to
    // cell 0, four cells in all.
    r.x0 = CellOf(b.center.x - pad);
    r.x1 = CellOf(b.center.x + pad);
    r.z0 = CellOf(b.center.z - pad);
    r.z1 = CellOf(b.center.z + pad);
    return r;
}

ColliderGrid::Range ColliderGrid::RangeOf(const Box& box, Footprint& footprint) {
    footprint.count = 0;
    // The corners on the ground, then their hull (monotone chain).
    std::array<std::pair<float, float>, 8> points;
    for (int i = 0; i < 8; ++i) {
        // The low three bits of i pick the sign on each axis, so 0 to 7 visits all eight corners.
        const Vector3 local{i & 1 ? box.halfExtents.x : -box.halfExtents.x,
                            i & 2 ? box.halfExtents.y : -box.halfExtents.y,
                            i & 4 ? box.halfExtents.z : -box.halfExtents.z};
        const Vector3 corner = box.center + box.rotation * local;
        points[static_cast<size_t>(i)] = {corner.x, corner.z};
    }
    float x0 = points[0].first, x1 = x0, z0 = points[0].second, z1 = z0;
    for (const auto& [x, z] : points) {
        // The outline count is still 0 here and at the span check below, so an oversized box
        // carries no outline.
        if (!Finite(x) || !Finite(z)) return Range{0, 0, -1, -1, true};
        x0 = std::min(x0, x), x1 = std::max(x1, x), z0 = std::min(z0, z), z1 = std::max(z1, z);
    }
    const float pad = 1e-2f + 1e-3f * (x1 - x0 + z1 - z0) + 1e-5f * (std::fabs(box.center.x) + std::fabs(box.center.z));
    Range r{CellOf(x0 - pad), CellOf(z0 - pad), CellOf(x1 + pad), CellOf(z1 + pad), false};
    if (r.x1 - r.x0 >= kMaxBoxSpan || r.z1 - r.z0 >= kMaxBoxSpan) return Range{0, 0, -1, -1, true};
    std::sort(points.begin(), points.end());
    std::array<std::pair<float, float>, 17> hull;
    int n = 0;
    auto cross = [](const std::pair<float, float>& o, const std::pair<float, float>& a,
                    const std::pair<float, float>& b) {
        return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
    };
    for (int pass = 0; pass < 2; ++pass) {
        const int start = n;
        for (int k = 0; k < 8; ++k) {
            const auto& p = points[static_cast<size_t>(pass == 0 ? k : 7 - k)];
            // Drops the last point unless the turn to p is strictly counter-clockwise. This also
            // removes collinear points and duplicates, such as the top and bottom corners of an
            // upright box, which coincide in x and z.
            while (n >= start + 2 && cross(hull[static_cast<size_t>(n - 2)], hull[static_cast<size_t>(n - 1)], p) <= 0)
                --n;
            hull[static_cast<size_t>(n++)] = p;
        }
        --n;  // the last point begins the other chain
    }
    if (n < 3) return r;  // flat on the ground: file the whole range
    footprint.count = n;
    for (int i = 0; i < n; ++i) {
        footprint.xz[static_cast<size_t>(2 * i)] = hull[static_cast<size_t>(i)].first;
        footprint.xz[static_cast<size_t>(2 * i + 1)] = hull[static_cast<size_t>(i)].second;
    }
    return r;
}

bool ColliderGrid::Footprint::Touches(float x0, float z0, float x1, float z1) const {
    // Separated when every corner of the cell lies outside one edge of the outline.
    for (int i = 0; i < count; ++i) {
        const size_t a = static_cast<size_t>(2 * i), b = static_cast<size_t>(2 * ((i + 1) % count));
        const float ex = xz[b] - xz[a], ez = xz[b + 1] - xz[a + 1];
        // The outline runs counter-clockwise, so a negative cross product means outside. For an
        // edge from (0, 0) to (4, 0), a corner at z = -1 gives -4.
        auto outside = [&](float x, float z) { return ex * (z - xz[a + 1]) - ez * (x - xz[a]) < 0; };
        if (outside(x0, z0) && outside(x1, z0) && outside(x0, z1) && outside(x1, z1)) return false;
    }
    return true;
}

void ColliderGrid::File(uint32_t index, const Range& range, const Footprint& footprint) {
    if (range.oversized) {
        oversized_.insert(std::lower_bound(oversized_.begin(), oversized_.end(), index), index);
        return;
    }
    // Cells are widened a little for the outline test, as the range is for the sphere.
    const float pad = 2e-2f * kCellSize;
    for (int32_t x = range.x0; x <= range.x1; ++x) {
        for (int32_t z = range.z0; z <= range.z1; ++z) {
            if (footprint.count > 0 &&
                !footprint.Touches(static_cast<float>(x) * kCellSize - pad, static_cast<float>(z) * kCellSize - pad,
                                   static_cast<float>(x + 1) * kCellSize + pad,
                                   static_cast<float>(z + 1) * kCellSize + pad)) {
                continue;
            }
            std::vector<uint32_t>& bucket = buckets_[Bucket(x, z)];
            // A bucket emptied by Unfile and filled again is listed twice in used_, which only
            // means clearing it twice. Two cells of one range may share a bucket, which then holds
            // the index twice; Candidates removes the repeats.
            if (bucket.empty()) used_.push_back(static_cast<uint32_t>(Bucket(x, z)));
            bucket.push_back(index);
        }
    }
}

void ColliderGrid::Unfile(uint32_t index, const Range& range) {
    if (range.oversized) {
        std::erase(oversized_, index);
        return;
    }
    for (int32_t x = range.x0; x <= range.x1; ++x) {
        // Walks the whole range, including cells that the outline test skipped when filing;
        // erasing finds nothing there. The range must be the one used for filing, or stale copies
        // would stay behind.
        for (int32_t z = range.z0; z <= range.z1; ++z) std::erase(buckets_[Bucket(x, z)], index);
    }
}

void ColliderGrid::Rebuild(const std::vector<Collider*>& colliders) {
    for (uint32_t b : used_) buckets_[b].clear();
    used_.clear();
    oversized_.clear();
    entries_.assign(colliders.size(), Entry{});
    footprints_.assign(colliders.size(), Footprint{});
    // Each transform's tag leads to the first of its colliders, each entry to the next.
    for (Collider* c : colliders) c->transform().SetWatchTag(kNone);
    // Going backwards makes each chain ascend. With colliders 2 and 5 on one transform, 5 is
    // tagged first, then 2 takes 5 as its next and becomes the tag. The tags had to be reset
    // first, or old indices would join the chains.
    for (uint32_t i = static_cast<uint32_t>(colliders.size()); i-- > 0;) {
        Transform& t = colliders[i]->transform();
        entries_[i].next = t.watchTag();
        t.SetWatchTag(i);
    }
    for (uint32_t i = 0; i < colliders.size(); ++i) {
        Entry& e = entries_[i];
        e.box = dynamic_cast<const BoxCollider*>(colliders[i]) != nullptr;
        Place(e, footprints_[i], colliders[i]);
        File(i, e.range, footprints_[i]);
    }
}

bool ColliderGrid::Place(Entry& e, Footprint& footprint, const Collider* c) const {
    // Reading the world pose cleans the transform, so that its next change lists it again, whatever
    // the shape reads.
    c->transform().worldVersion();
    const Range old = e.range;
    const bool hadFootprint = footprint.count > 0;
    if (e.box) {
        e.range = RangeOf(static_cast<const BoxCollider*>(c)->WorldBox(), footprint);
    } else {
        e.range = RangeOf(c->WorldBounds());
        footprint.count = 0;
    }
    // A box with an outline, before or now, always counts as changed: turning it can alter the
    // cells it touches while its range stays the same.
    const bool sameFootprint = footprint.count == 0 && !hadFootprint;
    return !(sameFootprint && e.range.oversized == old.oversized && e.range.x0 == old.x0 && e.range.x1 == old.x1 &&
             e.range.z0 == old.z0 && e.range.z1 == old.z1);
}

const std::vector<Collider*>& ColliderGrid::Update(const Scene* scene) {
    const std::vector<Collider*>& colliders = SceneRegistry<Collider>::Items(scene);
    const uint64_t version = SceneRegistry<Collider>::Version(scene);
    if (scene != scene_ || version != version_ || &colliders != colliders_) {
        scene_ = scene;
        version_ = version;
        colliders_ = &colliders;
        Rebuild(colliders);
        // Rebuild has just read every listed collider's pose, so the pending moves are already
        // accounted for.
        Transform::ClearMoved();
        return colliders;
    }
    // Transforms of other scenes, or without a listed collider, are passed over: their tags lead to
    // no collider of theirs.
    for (Transform* t : Transform::Moved()) {
        if (!t) continue;
        const uint32_t first = t->watchTag();
        // A tag may be left from another list, so it is trusted only if it is in range and that
        // collider really sits on this transform.
        if (first >= colliders.size() || &colliders[first]->transform() != t) continue;
        for (uint32_t i = first; i != kNone; i = entries_[i].next) {
            Entry& e = entries_[i];
            // Copied before Place overwrites it, since Unfile needs the cells the collider is
            // filed in now.
            const Range old = e.range;
            if (!Place(e, footprints_[i], colliders[i])) continue;
            Unfile(i, old);
            File(i, e.range, footprints_[i]);
        }
    }
    Transform::ClearMoved();
    return colliders;
}

bool ColliderGrid::CellsOf(const Vector3& a, const Vector3& b, float reach, Cells& cells) {
    const float pad =
        reach * 1.01f + 1e-3f + 1e-5f * (std::fabs(a.x) + std::fabs(a.z) + std::fabs(b.x) + std::fabs(b.z));
    const float x0 = std::min(a.x, b.x) - pad, x1 = std::max(a.x, b.x) + pad;
    const float z0 = std::min(a.z, b.z) - pad, z1 = std::max(a.z, b.z) + pad;
    if (!Finite(x0) || !Finite(x1) || !Finite(z0) || !Finite(z1)) return false;
    cells = {CellOf(x0), CellOf(z0), CellOf(x1), CellOf(z1)};
    // Counts the cells of the segment's bounding rectangle, so a long diagonal is costly: 6 by 8
    // cells pass, 7 by 7 do not. The product is taken in 64 bits because each side can reach about
    // a million cells.
    return static_cast<int64_t>(cells.x1 - cells.x0 + 1) * (cells.z1 - cells.z0 + 1) <= kMaxQueryCells;
}

void ColliderGrid::Candidates(const Cells& cells, std::vector<uint32_t>& out) const {
    out.clear();
    for (int32_t x = cells.x0; x <= cells.x1; ++x) {
        for (int32_t z = cells.z0; z <= cells.z1; ++z) {
            const std::vector<uint32_t>& bucket = buckets_[Bucket(x, z)];
            out.insert(out.end(), bucket.begin(), bucket.end());
        }
    }
    out.insert(out.end(), oversized_.begin(), oversized_.end());
    // Sorting restores the order of the collider list and brings repeats together for unique, as a
    // collider is met once for each of its cells the query covers.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace rw::platform
