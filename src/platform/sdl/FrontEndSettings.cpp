/*
 * Loads the window settings from JSON over the struct's defaults: Load finds and parses the file,
 * and ReadFields ties its keys to members.
 */
#include "platform/sdl/FrontEndSettings.h"

#include <system_error>

#include "platform/Json.h"
#include "platform/JsonReader.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace rw::platform::sdl {

void ReadFields(const JsonReader& reader, FrontEndSettings& settings) {
    reader.Read("windowWidth", settings.windowWidth);
    reader.Read("windowHeight", settings.windowHeight);
    reader.Read("targetFrameRate", settings.targetFrameRate);
    reader.Read("vsync", settings.vsync);
    reader.Read("fontRegular", settings.fontRegular);
    reader.Read("fontBold", settings.fontBold);
    std::string cjk;
    // One path in the file replaces the whole built-in list, so the default fallbacks are no
    // longer candidates.
    if (reader.Read("fontCjk", cjk)) settings.fontCjk = {cjk};
    std::string renderer;
    if (reader.Read("renderer", renderer)) {
        // Checked before storing, so that an unknown name leaves the earlier value in place.
        if (IsRendererChoice(renderer)) {
            settings.renderer = renderer;
        } else {
            Log::Warning("Unknown renderer \"" + renderer + "\" in the window settings; choosing it automatically");
        }
    }
}

bool IsRendererChoice(const std::string& name) { return name == "auto" || name == "accelerated" || name == "software"; }

FrontEndSettings FrontEndSettings::Load(const std::filesystem::path& file) {
    std::error_code error;
    // This overload returns false on a failed lookup instead of throwing, so that case ends in the
    // defaults too.
    if (!std::filesystem::exists(file, error)) return {};
    const auto json = Json::LoadFile(file);
    if (!json) return {};
    return JsonReader::ReadRecord<FrontEndSettings>(*json, file.string());
}

std::filesystem::path FrontEndSettings::DefaultFile() { return Paths::DataDir() / "window.json"; }

}  // namespace rw::platform::sdl
