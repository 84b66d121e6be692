#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "save/SaveSection.h"

namespace rw {

class Dungeon;

// Each dungeon's level and tries under "dungeon" + its 1-based place in the list + "_level" / "_tries".
// A missing key keeps the dungeon's current value, so saves from before dungeons load unchanged.
class DungeonsSaveSection : public SaveSection {
public:
    explicit DungeonsSaveSection(std::vector<Dungeon*> dungeons) : dungeons_(std::move(dungeons)) {}

    static std::string LevelKey(size_t position) { return "dungeon" + std::to_string(position) + "_level"; }
    static std::string TriesKey(size_t position) { return "dungeon" + std::to_string(position) + "_tries"; }

    void Save(platform::SaveKeySet& keys) override;
    void Load(const platform::SaveKeySet& keys) override;
    std::string_view LoadTrace() const override { return "Loading dungeons"; }

private:
    std::vector<Dungeon*> dungeons_;
};

}  // namespace rw
