#include "platform/ColliderGrid.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Collider.h"
#include "platform/SceneRegistry.h"

namespace rw::platform {

namespace {

// Cell coordinates stay far inside int32 for anything filed; bigger or non-finite values go to the
// oversized list (colliders) or make the query test everything.
constexpr float kMaxCoordinate = 1e6f;

bool SameBits(const Sphere& a, const Sphere& b) { return std::memcmp(&a, &b, sizeof(Sphere)) == 0; }

int32_t CellOf(float v) { return static_cast<int32_t>(std::floor(v / ColliderGrid::kCellSize)); }

bool Finite(float v) { return std::fabs(v) <= kMaxCoordinate; }  // false for NaN too

}  // namespace

ColliderGrid& ColliderGrid::Shared() {
    static ColliderGrid grid;
    return grid;
}

size_t ColliderGrid::Bucket(int32_t x, int32_t z) {
    const uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(z) * 19349663u;
    return (h ^ (h >> 13)) & (kBuckets - 1);
}

ColliderGrid::Range ColliderGrid::RangeOf(const Sphere& b) {
    Range r;
    // Padded well beyond rounding, so that a collider the exact tests could reach is never left out.
    const float pad = b.radius * 1.01f + 1e-3f + 1e-5f * (std::fabs(b.center.x) + std::fabs(b.center.z));
    if (!Finite(b.center.x) || !Finite(b.center.z) || !(b.radius >= 0) || !(pad * 2 <= kCellSize * kMaxSpan)) {
        r.oversized = true;
        return r;
    }
    r.x0 = CellOf(b.center.x - pad);
    r.x1 = CellOf(b.center.x + pad);
    r.z0 = CellOf(b.center.z - pad);
    r.z1 = CellOf(b.center.z + pad);
    return r;
}

void ColliderGrid::File(uint32_t index, const Range& range) {
    if (range.oversized) {
        oversized_.insert(std::lower_bound(oversized_.begin(), oversized_.end(), index), index);
        return;
    }
    for (int32_t x = range.x0; x <= range.x1; ++x) {
        for (int32_t z = range.z0; z <= range.z1; ++z) {
            std::vector<uint32_t>& bucket = buckets_[Bucket(x, z)];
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
        for (int32_t z = range.z0; z <= range.z1; ++z) std::erase(buckets_[Bucket(x, z)], index);
    }
}

void ColliderGrid::Rebuild(const std::vector<Collider*>& colliders) {
    for (uint32_t b : used_) buckets_[b].clear();
    used_.clear();
    oversized_.clear();
    entries_.resize(colliders.size());
    for (uint32_t i = 0; i < colliders.size(); ++i) {
        entries_[i].bounds = colliders[i]->WorldBounds();
        entries_[i].range = RangeOf(entries_[i].bounds);
        File(i, entries_[i].range);
    }
}

const std::vector<Collider*>& ColliderGrid::Update(const Scene* scene) {
    const std::vector<Collider*>& colliders = SceneRegistry<Collider>::Items(scene);
    const uint64_t version = SceneRegistry<Collider>::Version(scene);
    if (scene != scene_ || version != version_ || &colliders != colliders_) {
        scene_ = scene;
        version_ = version;
        colliders_ = &colliders;
        Rebuild(colliders);
        return colliders;
    }
    for (uint32_t i = 0; i < colliders.size(); ++i) {
        const Sphere bounds = colliders[i]->WorldBounds();
        Entry& e = entries_[i];
        if (SameBits(bounds, e.bounds)) continue;
        e.bounds = bounds;
        const Range range = RangeOf(bounds);
        if (range.oversized == e.range.oversized && range.x0 == e.range.x0 && range.x1 == e.range.x1 &&
            range.z0 == e.range.z0 && range.z1 == e.range.z1) {
            continue;
        }
        Unfile(i, e.range);
        File(i, range);
        e.range = range;
    }
    return colliders;
}

bool ColliderGrid::Candidates(const Vector3& a, const Vector3& b, float reach, std::vector<uint32_t>& out) const {
    out.clear();
    const float pad = reach * 1.01f + 1e-3f + 1e-5f * (std::fabs(a.x) + std::fabs(a.z) + std::fabs(b.x) + std::fabs(b.z));
    const float x0 = std::min(a.x, b.x) - pad, x1 = std::max(a.x, b.x) + pad;
    const float z0 = std::min(a.z, b.z) - pad, z1 = std::max(a.z, b.z) + pad;
    if (!Finite(x0) || !Finite(x1) || !Finite(z0) || !Finite(z1)) return false;
    const int32_t cx0 = CellOf(x0), cx1 = CellOf(x1), cz0 = CellOf(z0), cz1 = CellOf(z1);
    if (static_cast<int64_t>(cx1 - cx0 + 1) * (cz1 - cz0 + 1) > kMaxQueryCells) return false;
    for (int32_t x = cx0; x <= cx1; ++x) {
        for (int32_t z = cz0; z <= cz1; ++z) {
            const std::vector<uint32_t>& bucket = buckets_[Bucket(x, z)];
            out.insert(out.end(), bucket.begin(), bucket.end());
        }
    }
    out.insert(out.end(), oversized_.begin(), oversized_.end());
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return true;
}

}  // namespace rw::platform
