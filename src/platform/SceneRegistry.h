#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace rw::platform {

class Scene;

// Puts `item` after every item of `out` whose sortingOrder is not higher: filled one by one, `out` ends up
// sorted by sortingOrder, arrival order among equals, without the scratch buffer std::stable_sort
// allocates (the lists arrive nearly sorted).
template <typename T>
void InsertInDrawOrder(std::vector<T*>& out, T* item) {
    auto at = out.end();
    while (at != out.begin() && (*(at - 1))->sortingOrder > item->sortingOrder) --at;
    out.insert(at, item);
}

// The live (enabled) components of one kind, per scene, in the order they were enabled. Components
// add themselves in OnEnable and remove themselves in OnDisable, so the lists keep their capacity and
// a battle that recycles pooled objects does not allocate.
template <typename T>
class SceneRegistry {
public:
    static void Add(const Scene* scene, T* item) {
        SceneEntry& e = Entry(scene);
        e.items.push_back(item);
        e.version = ++lastVersion_;
    }

    static void Remove(const Scene* scene, T* item) {
        SceneEntry& e = Entry(scene);
        // Searched from the end: what goes away soonest (pooled shots, bursts) came most recently.
        const auto at = std::find(e.items.rbegin(), e.items.rend(), item);
        if (at == e.items.rend()) return;
        e.items.erase(std::next(at).base());
        e.version = ++lastVersion_;
    }

    // For kinds that keep their place in the list themselves (`registrySlot_`) and whose order is restored
    // from something else when read: removal moves the last item into the gap, so a battle's hundreds of
    // recycled shapes leave in constant time.
    static void AddUnordered(const Scene* scene, T* item) {
        SceneEntry& e = Entry(scene);
        item->registrySlot_ = e.items.size();
        e.items.push_back(item);
        e.version = ++lastVersion_;
    }

    static void RemoveUnordered(const Scene* scene, T* item) {
        SceneEntry& e = Entry(scene);
        const size_t slot = item->registrySlot_;
        if (slot >= e.items.size() || e.items[slot] != item) return;
        e.items[slot] = e.items.back();
        e.items[slot]->registrySlot_ = slot;
        e.items.pop_back();
        e.version = ++lastVersion_;
    }

    // Changes whenever the scene's list changes; unique across scenes and lists, so that whatever was
    // derived from one list is never mistaken for another's. 0: the scene has no list.
    static uint64_t Version(const Scene* scene) {
        for (const auto& e : entries_) {
            if (e.scene == scene) return e.version;
        }
        return 0;
    }

    static const std::vector<T*>& Items(const Scene* scene) {
        for (const auto& e : entries_) {
            if (e.scene == scene) return e.items;
        }
        static const std::vector<T*> kNone;
        return kNone;
    }

    // Fills `out` ordered by sortingOrder, enable order among equals.
    static void CopyInDrawOrder(const Scene* scene, std::vector<T*>& out) {
        out.clear();
        for (T* item : Items(scene)) InsertInDrawOrder(out, item);
    }

private:
    struct SceneEntry {
        const Scene* scene = nullptr;
        std::vector<T*> items;
        uint64_t version = 0;
    };

    // An empty list belongs to no one in effect, so a new scene takes over the list of a dead one.
    static SceneEntry& Entry(const Scene* scene) {
        for (auto& e : entries_) {
            if (e.scene == scene) return e;
        }
        for (auto& e : entries_) {
            if (e.items.empty()) {
                e.scene = scene;
                e.version = ++lastVersion_;
                return e;
            }
        }
        entries_.push_back(SceneEntry{scene, {}, ++lastVersion_});
        return entries_.back();
    }

    static inline std::vector<SceneEntry> entries_;
    static inline uint64_t lastVersion_ = 0;
};

}  // namespace rw::platform
