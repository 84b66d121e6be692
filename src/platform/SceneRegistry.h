#pragma once
#include <algorithm>
#include <vector>

namespace rw::platform {

class Scene;

// The live (enabled) components of one kind, per scene, in the order they were enabled. Components
// add themselves in OnEnable and remove themselves in OnDisable, so the lists keep their capacity and
// a battle that recycles pooled objects does not allocate.
template <typename T>
class SceneRegistry {
public:
    static void Add(const Scene* scene, T* item) { Entry(scene).items.push_back(item); }

    static void Remove(const Scene* scene, T* item) { std::erase(Entry(scene).items, item); }

    static const std::vector<T*>& Items(const Scene* scene) {
        for (const auto& e : entries_) {
            if (e.scene == scene) return e.items;
        }
        static const std::vector<T*> kNone;
        return kNone;
    }

    // Fills `out` ordered by sortingOrder, enable order among equals. Insertion sort: stable without
    // the scratch buffer std::stable_sort allocates, and the lists arrive nearly sorted.
    static void CopyInDrawOrder(const Scene* scene, std::vector<T*>& out) {
        out.clear();
        for (T* item : Items(scene)) {
            auto at = out.end();
            while (at != out.begin() && (*(at - 1))->sortingOrder > item->sortingOrder) --at;
            out.insert(at, item);
        }
    }

private:
    struct SceneEntry {
        const Scene* scene = nullptr;
        std::vector<T*> items;
    };

    // An empty list belongs to no one in effect, so a new scene takes over the list of a dead one.
    static SceneEntry& Entry(const Scene* scene) {
        for (auto& e : entries_) {
            if (e.scene == scene) return e;
        }
        for (auto& e : entries_) {
            if (e.items.empty()) {
                e.scene = scene;
                return e;
            }
        }
        entries_.push_back(SceneEntry{scene, {}});
        return entries_.back();
    }

    static inline std::vector<SceneEntry> entries_;
};

}  // namespace rw::platform
