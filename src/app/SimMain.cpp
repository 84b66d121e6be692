// ringward-sim: the battle scene headless, played by pressing its own controls, for balance runs.
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "core/PlayerDataHolder.h"
#include "platform/Analytics.h"
#include "platform/Log.h"
#include "platform/MemoryPrefs.h"
#include "platform/MemorySaveFile.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "scenes/BattleScene.h"
#include "stats/StringManager.h"

namespace {
using rw::platform::Log;
using rw::platform::Time;

struct SimOptions {
    double seconds = 720;
    uint64_t seed = 1;
    float speed = 1;
    bool quiet = false;
    std::vector<std::string> errors;
};

template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

template <typename T>
void ReadValue(SimOptions& options, std::string_view name, const char* value, T& field, bool positive) {
    T parsed{};
    if (value == nullptr) {
        options.errors.push_back("Option " + std::string(name) + " needs a value");
    } else if (!ParseNumber(value, parsed) || (positive && !(parsed > 0))) {
        options.errors.push_back("Option " + std::string(name) + " cannot take the value \"" + value + "\"");
    } else {
        field = parsed;
    }
}

SimOptions Parse(int argc, char* argv[]) {
    SimOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--quiet") {
            options.quiet = true;
            continue;
        }
        if (arg == "--seconds") {
            ReadValue(options, arg, next, options.seconds, true);
        } else if (arg == "--seed") {
            ReadValue(options, arg, next, options.seed, false);
        } else if (arg == "--speed") {
            ReadValue(options, arg, next, options.speed, true);
        } else if (arg != "--data-dir") {  // Paths reads the data directory itself
            options.errors.push_back("Unknown option " + std::string(arg));
            continue;
        }
        ++i;
    }
    return options;
}

constexpr const char* kUsage =
    "usage: ringward-sim [--seconds S] [--seed N] [--speed X] [--data-dir DIR] [--quiet]\n"
    "  --seconds S  game seconds to play (default 720)\n"
    "  --seed N     the random seed (default 1); one seed gives one result\n"
    "  --speed X    the game speed, Time.timeScale (default 1)\n"
    "  --data-dir   where the player's files go (default $XDG_DATA_HOME/ringward)\n"
    "  --quiet      no information lines from the game\n";

// Boss results as the game reports them to the analytics service.
class BossResults : public rw::platform::Analytics {
public:
    int32_t wins = 0;
    int32_t losses = 0;

protected:
    void Send(std::string_view name, const Params& /*params*/) override {
        if (name == "boss_fight_success") ++wins;
        if (name == "boss_fight_failed") ++losses;
    }
};

// Answers the battle's controls as a player would: a tap on the middle of a control that is shown and pressable.
class SimPlayer {
public:
    explicit SimPlayer(const rw::platform::Scene& scene)
        : revive_(ButtonNamed(scene, "Revive")), fightBoss_(ButtonNamed(scene, "Fight Boss")) {}

    void Act() const {
        Press(revive_);
        Press(fightBoss_);
    }

private:
    static rw::platform::Button* ButtonNamed(const rw::platform::Scene& scene, const std::string& name) {
        rw::platform::GameObject* object = scene.Find(name);
        return object ? object->GetComponent<rw::platform::Button>() : nullptr;
    }

    static void Press(rw::platform::Button* button) {
        if (!button || !button->gameObject()->activeInHierarchy() || !button->IsInteractable()) return;
        rw::platform::EventSystem::Instance->Tap(rw::platform::UIFactory::RectOf(button)->GetWorldRect().center());
    }

    rw::platform::Button* revive_;
    rw::platform::Button* fightBoss_;
};

struct Tally {
    int64_t kills = 0;
};

void PrintSummary(const rw::PlayerData& player, const Tally& tally, const BossResults& bosses) {
    std::printf("summary\n");
    std::printf("  game seconds: %.1f\n", Time::time);
    std::printf("  world and chapter: %d - %d\n", player.CurrentWorld, player.CurrentChapter);
    std::printf("  kills: %lld\n", static_cast<long long>(tally.kills));
    std::printf("  coins: %s (%.2f)\n", rw::StringManager::FormatCashDouble(player.coins).c_str(), player.coins);
    std::printf("  tower deaths: %d\n", player.playerDeaths);
    std::printf("  boss wins: %d\n", bosses.wins);
    std::printf("  boss losses: %d\n", bosses.losses);
}
}  // namespace

int main(int argc, char* argv[]) {
    const SimOptions options = Parse(argc, argv);
    if (!options.errors.empty()) {
        for (const std::string& error : options.errors) Log::Error(error);
        std::fputs(kUsage, stderr);
        return 2;
    }
    rw::platform::Paths::ApplyArguments(argc, argv);
    Log::SetQuiet(options.quiet);
    rw::platform::Random::Global().Seed(options.seed);

    BossResults bosses;
    Tally tally;
    // A run starts from a new game every time and leaves the player's files alone.
    rw::platform::MemorySaveFile save;
    rw::platform::MemoryPrefs prefs;
    rw::BattleSceneOptions battle;
    battle.analytics = &bosses;
    battle.saveFile = &save;
    battle.prefs = &prefs;
    rw::platform::Scene scene;
    if (!rw::BuildBattleScene(scene, battle)) return 1;
    Time::timeScale = options.speed;
    const rw::PlayerData& player = *rw::PlayerDataHolder::Instance->playerData;
    const auto kills = rw::GameEvents::EnemyKilled.Add([&tally] { ++tally.kills; });
    const auto chapters = rw::GameEvents::NextChapter.Add([&player] {
        std::printf("chapter %d - %d reached at %.1f s\n", player.CurrentWorld, player.CurrentChapter, Time::time);
    });
    std::printf("ringward-sim %s: seed %llu, speed %gx, %g game seconds\n", RW_VERSION,
                static_cast<unsigned long long>(options.seed), static_cast<double>(options.speed), options.seconds);

    const SimPlayer sim(scene);
    const auto start = std::chrono::steady_clock::now();
    while (Time::time < options.seconds) {
        scene.Step(Time::fixedStep);
        sim.Act();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    PrintSummary(player, tally, bosses);
    std::printf("wall seconds: %.3f\n", wall);
    std::printf("simulated to wall: %.0fx\n", wall > 0 ? Time::time / wall : 0.0);
    rw::GameEvents::EnemyKilled.Remove(kills);
    rw::GameEvents::NextChapter.Remove(chapters);
    return 0;
}
