/*
 * Loads the scene values of skills and companions from a JSON file. Numbers go through DataFile's
 * range-checked readers, while the list of companion slots is walked by hand on the raw JSON. A
 * fault in either part makes Load return nothing, so a caller gets no half-read settings.
 */
#include "combat/SkillSettings.h"

#include "core/DataFile.h"
#include "platform/Json.h"

namespace rw {
namespace {
// Reads one section over the defaults already in drop. A missing section counts as a failure, as
// does a bad value inside it.
bool ReadDrop(DataFile& document, std::string_view key, SkillDropSettings& drop, bool projectile) {
    std::optional<DataFile> d = document.Object(key);
    if (!d) return false;
    d->ReadAtLeast("delayBetweenSpawns", drop.delayBetweenSpawns, 0.0f);
    d->ReadAtLeast("delay", drop.delay, 0.0f);
    d->Read("yOffset", drop.yOffset);
    if (projectile) {
        d->ReadAbove("spawnRadius", drop.spawnRadius, 0.0f);
        d->ReadAbove("moveSpeed", drop.moveSpeed, 0.0f);
    }
    return d->ok();
}
}  // namespace

std::optional<SkillSettings> SkillSettings::Load(const std::filesystem::path& file) {
    const std::optional<nlohmann::json> raw = platform::Json::LoadFile(file);
    if (!raw) return std::nullopt;
    std::optional<DataFile> document = DataFile::FromJson(*raw, file.string());
    if (!document) return std::nullopt;
    SkillSettings s;
    document->ReadAtLeast("activeDuration", s.activeDuration, 0.0f);
    document->ReadAtLeast("activeDurationAdd", s.activeDurationAdd, 0.0f);
    bool ok = ReadDrop(*document, "bomb", s.bomb, false);
    // The read stands before "&& ok" so that it still runs when an earlier section failed, and one
    // load checks all three.
    ok = ReadDrop(*document, "mine", s.mine, false) && ok;
    ok = ReadDrop(*document, "projectile", s.projectile, true) && ok;
    const auto slots = raw->find("companionSlots");
    // An empty list is refused just like a missing one.
    if (slots == raw->end() || !slots->is_array() || slots->empty()) {
        document->Fail("companionSlots", "must be a list of {\"SlotId\", \"x\", \"z\"}");
    } else {
        for (const nlohmann::json& entry : *slots) {
            CompanionSlotPoint point;
            const bool sound = entry.is_object() && entry.contains("SlotId") && entry["SlotId"].is_string() &&
                               entry.contains("x") && entry["x"].is_number() && entry.contains("z") &&
                               entry["z"].is_number();
            if (!sound) {
                document->Fail("companionSlots", "must be a list of {\"SlotId\", \"x\", \"z\"}");
                // The walk ends here because the lines below take the three fields as present and
                // of the right type.
                break;
            }
            point.SlotId = entry["SlotId"].get<std::string>();
            // Slot ids must be unique. A repeat marks the document as failed but the walk goes on,
            // so later entries are checked too.
            for (const CompanionSlotPoint& other : s.companionSlots) {
                if (other.SlotId == point.SlotId)
                    document->Fail("companionSlots", "names slot \"" + point.SlotId + "\" twice");
            }
            point.position = {entry["x"].get<float>(), 0, entry["z"].get<float>()};
            s.companionSlots.push_back(point);
        }
    }
    // The drop sections report through ok, the top-level numbers and the slots through the
    // document, so both are tested.
    if (!ok || !document->ok()) return std::nullopt;
    return s;
}

}  // namespace rw
