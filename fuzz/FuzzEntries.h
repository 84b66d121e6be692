#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

// The entry points that the fuzz targets drive and that the regression test replays, one per loader that
// takes outside input. Each returns 0; a fault shows as a crash or a sanitizer report.
namespace rw::fuzz {

// The save file as a start reads it: the file on disk, then the battle loading it.
int SaveFileLoad(const uint8_t* data, size_t size);
// A remote configuration document fetched, activated and applied by every configuration handler.
int RemoteConfigDocument(const uint8_t* data, size_t size);
// One authored data file (the first byte picks which) in place of the bundled one, read as the battle does.
int AuthoredData(const uint8_t* data, size_t size);
int ConfigUrlParse(const uint8_t* data, size_t size);
// The JSON reader: parse, read a whole record and a save key set, write back.
int JsonDocument(const uint8_t* data, size_t size);

struct Target {
    std::string_view name;
    int (*run)(const uint8_t*, size_t);
};
inline constexpr Target kTargets[] = {
    {"save_file", SaveFileLoad},     {"remote_config", RemoteConfigDocument},
    {"authored_data", AuthoredData}, {"config_url", ConfigUrlParse},
    {"json", JsonDocument},
};

// The data files AuthoredData replaces, in the order its first byte picks them.
inline constexpr std::string_view kDataFiles[] = {"upgrades.json", "tower.json",         "enemies.json",
                                                  "sounds.json",   "effects.json",       "player.json",
                                                  "spawner.json",  "enemy_scaling.json", "worlds.json"};

}  // namespace rw::fuzz
