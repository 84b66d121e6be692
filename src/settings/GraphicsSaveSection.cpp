/*
 * Carries the graphics level between the manager and the save as a plain number, and applies it as
 * soon as it is loaded.
 */
#include "settings/GraphicsSaveSection.h"

#include <string>

#include "platform/Log.h"
#include "settings/GraphicsSettingsManager.h"

namespace rw {
namespace {
using Quality = GraphicsSettingsManager::GraphicsQuality;
constexpr Quality kDefault = Quality::High;
}  // namespace

void GraphicsSaveSection::Save(platform::SaveKeySet& keys) {
    // The enum's number is what is stored, so renumbering the levels would change the meaning of
    // existing saves.
    keys.SetInt(kKey, static_cast<int32_t>(manager_.currentGraphicsQuality));
}

void GraphicsSaveSection::Load(const platform::SaveKeySet& keys) {
    const int32_t index = keys.GetInt(kKey, static_cast<int32_t>(kDefault));
    // A stored 7, for example, gives no level here, so a warning is logged and High is applied.
    std::optional<Quality> quality = GraphicsSettingsManager::FromIndex(index);
    if (!quality) {
        platform::Log::Warning("Save key " + std::string(kKey) + " holds " + std::to_string(index) +
                               ", which is no graphics level; playing at High");
        quality = kDefault;
    }
    manager_.SetGraphicsQuality(*quality);
}

}  // namespace rw
