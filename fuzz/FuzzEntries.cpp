/*
 * Fuzz entry points that feed raw bytes to the save file, the remote configuration, the authored
 * data files, the address parser and the JSON layer. The first three place the input where the
 * game would find it and let Run build a battle and step it for a few frames. The other two parse
 * directly and trap when a result breaks a rule that must hold. The battle entries share one
 * scratch directory and empty it before building, so files from one input do not reach the next;
 * inputs must therefore run one at a time within a process.
 */
#include "FuzzEntries.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/PlayerData.h"
#include "platform/Json.h"
#include "platform/JsonReader.h"
#include "platform/JsonSaveFile.h"
#include "platform/Log.h"
#include "platform/MemoryPrefs.h"
#include "platform/MemorySaveFile.h"
#include "platform/Paths.h"
#include "platform/SaveKeySet.h"
#include "platform/Scene.h"
#include "platform/SilentAudio.h"
#include "platform/Time.h"
#include "save/PlayerDataFields.h"
#include "scenes/BattleScene.h"
#include "services/ConfigManager.h"
#include "services/ConfigTransport.h"
#include "services/ConfigUrl.h"
#include "services/MainThreadQueue.h"
#include "services/RemoteConfigClient.h"

namespace rw::fuzz {
namespace {
namespace fs = std::filesystem;

// A view of the caller's bytes, not a copy, with the length given so that zero bytes inside the
// input are kept.
std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Binary mode keeps the bytes unchanged. The stream is a temporary, so the file is flushed and
// closed by the end of the statement and can be read straight after.
void Write(const fs::path& file, std::string_view text) { std::ofstream(file, std::ios::binary) << text; }

// One scratch directory per process, used as the data directory; the log goes nowhere, for speed.
const fs::path& Scratch() {
    // The initialiser runs once, on the first call, and also redirects the data directory and the
    // log. An entry must therefore call this before it touches anything that uses either.
    static const fs::path dir = [] {
        std::string pattern = (fs::temp_directory_path() / "ringward-fuzz-XXXXXX").string();
        fs::path made = ::mkdtemp(pattern.data());
        platform::Paths::SetDataDir(made);
        // RW_FUZZ_LOG=1 keeps the game's log, to see what an input does.
        if (!std::getenv("RW_FUZZ_LOG")) platform::Log::SetSink([](platform::Log::Level, const std::string&) {});
        return made;
    }();
    return dir;
}

void Clear(const fs::path& dir) {
    // Only the contents go; the directory itself stays, since its path is fixed for the process.
    // If it cannot be opened, the loop has nothing to visit.
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(dir, ignored)) fs::remove_all(entry.path(), ignored);
}

// Builds the battle on `options` and runs a few frames of it, as a start does.
void Run(BattleSceneOptions options, int frames) {
    // Stand by for callers that set no audio or prefs. Declared before the scene, they outlive it,
    // and as options is a copy, the caller never sees pointers to these locals.
    platform::SilentAudio audio;
    platform::MemoryPrefs prefs;
    if (!options.audio) options.audio = &audio;
    if (!options.prefs) options.prefs = &prefs;
    // Time is shared by the whole process, so it is reset to keep one input's frames from
    // affecting the next.
    platform::Time::Reset();
    platform::Scene scene;
    // Input that keeps the battle from being built is a normal outcome, not a failure.
    if (!BuildBattleScene(scene, options)) return;
    for (int i = 0; i < frames; ++i) scene.Step(platform::Time::fixedStep);
}

// Serves the fuzzed bytes as the configuration document.
class BufferTransport : public ConfigTransport {
public:
    // Takes the body by value, so the transport does not depend on the fuzzer's buffer.
    explicit BufferTransport(std::string body) : body_(std::move(body)) {}
    Download Fetch() const override { return {true, body_, ""}; }
    bool IsReachable() const override { return true; }
    bool BlocksCaller() const override { return false; }

private:
    std::string body_;
};
}  // namespace

int SaveFileLoad(const uint8_t* data, size_t size) {
    const fs::path& dir = Scratch();
    Clear(dir);
    // Written before the save object exists, as it reads the file when first used.
    Write(dir / "SaveFile.json", Text(data, size));
    platform::JsonSaveFile save(dir / "SaveFile.json");
    BattleSceneOptions options;
    options.saveFile = &save;
    Run(options, 3);
    return 0;
}

int RemoteConfigDocument(const uint8_t* data, size_t size) {
    const fs::path& dir = Scratch();
    Clear(dir);
    RemoteConfigClient::Options clientOptions;
    clientOptions.cacheFile = dir / "remote_config.json";
    RemoteConfigClient client(std::make_unique<BufferTransport>(std::string(Text(data, size))), MainThreadQueue::Main(),
                              clientOptions);
    platform::MemorySaveFile save;
    BattleSceneOptions options;
    options.saveFile = &save;
    options.remoteConfig = &client;
    Run(options, 5);
    // And once more from the cache the activation wrote, as the next start would.
    RemoteConfigClient restarted(nullptr, MainThreadQueue::Main(), clientOptions);
    // A second, empty save, so the cache file is what carries over from the first run. The
    // restarted client has no transport and cannot fetch the document again.
    platform::MemorySaveFile fresh;
    options.saveFile = &fresh;
    options.remoteConfig = &restarted;
    Run(options, 2);
    return 0;
}

int AuthoredData(const uint8_t* data, size_t size) {
    // The first byte picks the file to replace and the rest becomes its content, so empty input
    // has nothing to pick with. A single byte gives an empty file.
    if (size == 0) return 0;
    const fs::path& dir = Scratch();
    // Built once, beside the scratch directory and not inside it, so Clear does not remove it.
    // Everything but data is linked to the bundled assets; data is a real directory so that single
    // files in it can be swapped.
    static const fs::path assets = [&dir] {
        const fs::path made = dir.parent_path() / (dir.filename().string() + "-assets");
        fs::create_directories(made / "data");
        const fs::path bundled = platform::Paths::AssetsDir();
        for (const auto& entry : fs::directory_iterator(bundled)) {
            if (entry.path().filename() != "data")
                fs::create_directory_symlink(entry.path(), made / entry.path().filename());
        }
        return made;
    }();
    const std::string_view chosen = kDataFiles[data[0] % std::size(kDataFiles)];
    for (const std::string_view file : kDataFiles) {
        const fs::path target = assets / "data" / file;
        std::error_code ignored;
        // The target may be a link left by the previous input. Removing it deletes the link alone,
        // whereas writing through it would overwrite the bundled file, and create_symlink fails if
        // the name is taken.
        fs::remove(target, ignored);
        if (file == chosen) {
            Write(target, Text(data + 1, size - 1));
        } else {
            fs::create_symlink(platform::Paths::AssetsDir() / "data" / file, target);
        }
    }
    Clear(dir);
    platform::MemorySaveFile save;
    BattleSceneOptions options;
    options.saveFile = &save;
    options.assetsDir = assets;
    Run(options, 2);
    return 0;
}

int ConfigUrlParse(const uint8_t* data, size_t size) {
    std::string error;
    // A rejected address is a valid result; only an accepted one is checked further.
    if (const std::optional<ConfigUrl> url = ConfigUrl::Parse(Text(data, size), error)) {
        (void)url->Origin();
        std::string again;
        // An address that passes parses the same the second time.
        if (!ConfigUrl::Parse(Text(data, size), again)) __builtin_trap();
    }
    return 0;
}

int JsonDocument(const uint8_t* data, size_t size) {
    // Called for its side effects: the log is silenced before parsing starts.
    Scratch();
    std::string error;
    const std::optional<nlohmann::json> json = platform::Json::TryParse(Text(data, size), error);
    if (!json) return 0;
    const std::string text = platform::Json::Dump(*json);
    if (!platform::Json::TryParse(text, error)) __builtin_trap();  // what is written reads back
    (void)platform::JsonReader::ReadRecord<PlayerData>(*json, "fuzz");
    platform::SaveKeySet keys;
    // A document may be valid JSON and still be refused as a key set; only an accepted set is
    // written out again.
    if (keys.FromJson(*json, "fuzz")) (void)platform::Json::Dump(keys.ToJson());
    return 0;
}

}  // namespace rw::fuzz
