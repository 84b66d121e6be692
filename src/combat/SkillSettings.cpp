#include "combat/SkillSettings.h"

#include "core/DataFile.h"
#include "platform/Json.h"

namespace rw {
namespace {
void ReadDrop(DataFile& document, std::string_view key, SkillDropSettings& drop, bool projectile) {
    std::optional<DataFile> d = document.Object(key);
    if (!d) return;
    d->ReadAtLeast("delayBetweenSpawns", drop.delayBetweenSpawns, 0.0f);
    d->ReadAtLeast("delay", drop.delay, 0.0f);
    d->Read("yOffset", drop.yOffset);
    if (projectile) {
        d->ReadAbove("spawnRadius", drop.spawnRadius, 0.0f);
        d->ReadAbove("moveSpeed", drop.moveSpeed, 0.0f);
    }
    if (!d->ok()) document.Fail(key, "has faults (above)");
}
}  // namespace

std::optional<SkillSettings> SkillSettings::Load(const std::filesystem::path& file) {
    const std::optional<nlohmann::json> raw = platform::Json::LoadFile(file);
    if (!raw) return std::nullopt;
    std::optional<DataFile> document = DataFile::FromJson(*raw, file.string());
    if (!document) return std::nullopt;
    SkillSettings s;
    if (document->ReadAtLeast("skillSlots", s.skillSlots, 1) && s.skillSlots > 8) {
        document->Fail("skillSlots", "must be at most 8");
    }
    document->ReadAtLeast("activeDuration", s.activeDuration, 0.0f);
    document->ReadAtLeast("activeDurationAdd", s.activeDurationAdd, 0.0f);
    ReadDrop(*document, "bomb", s.bomb, false);
    ReadDrop(*document, "mine", s.mine, false);
    ReadDrop(*document, "projectile", s.projectile, true);
    const auto slots = raw->find("companionSlots");
    if (slots == raw->end() || !slots->is_array() || slots->empty()) {
        document->Fail("companionSlots", "must be a list of {\"SlotId\", \"x\", \"z\"}");
    } else {
        for (const nlohmann::json& entry : *slots) {
            std::optional<DataFile> slot = DataFile::FromJson(entry, file.string() + " companionSlots");
            CompanionSlotPoint point;
            if (!slot || !slot->Read("SlotId", point.SlotId) || !slot->Read("x", point.position.x) ||
                !slot->Read("z", point.position.z)) {
                document->Fail("companionSlots", "must be a list of {\"SlotId\", \"x\", \"z\"}");
                break;
            }
            s.companionSlots.push_back(point);
        }
    }
    if (!document->ok()) return std::nullopt;
    return s;
}

}  // namespace rw
