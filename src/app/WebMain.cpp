// The browser's entry point: the same game and SDL front end as the window, with the frame loop on the
// page's animation callback and the user data on the browser's persistent storage (mounted and filled by
// the page before main runs). The page calls the rw_web_* functions for what only it sees.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SceneManager.h"
#include "platform/StorageSync.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/GameHost.h"
#include "scenes/BootScene.h"
#include "scenes/GameServices.h"

using rw::platform::Log;
using rw::platform::SceneManager;
using rw::platform::sdl::FrontEndSettings;
using rw::platform::sdl::GameHost;

namespace {
// Where the page mounts the persistent storage.
constexpr const char* kDataDir = "/persist";

// Lives for the page's lifetime: main returns while the browser goes on calling the frame loop.
struct WebGame {
    std::unique_ptr<GameHost> host;
    std::optional<rw::GameServices> services;
    std::unique_ptr<rw::platform::sdl::FramePacer> pacer;
    bool over = false;
};

WebGame& Game() {
    static WebGame game;
    return game;
}

void Tick() {
    WebGame& game = Game();
    if (game.over) return;
    SceneManager& scenes = SceneManager::Instance();
    const bool running = game.host->Frame(scenes, game.pacer->Measure(rw::platform::sdl::FramePacer::Clock::now()));
    // Frames drawn so far and when the first was, for the page's benchmark.
    EM_ASM({
        if (!Module.rwFrames) Module.rwFirstFrame = performance.now();
        Module.rwFrames = (Module.rwFrames || 0) + 1;
    });
    if (!running) {
        game.over = true;
        emscripten_cancel_main_loop();
        game.host->Finish(scenes);
        EM_ASM({
            if (Module.rwGameOver) Module.rwGameOver();
        });
    }
}

// At once rather than through SDL's queue: a hidden page may never draw the next frame.
void Deliver(const SDL_Event& event) {
    if (Game().host && !Game().over) Game().host->HandleEvent(event);
}

void PressKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    Deliver(event);
    event.type = SDL_KEYUP;
    Deliver(event);
}
}  // namespace

extern "C" {
// The browser's back gesture, which the page turned into this call: the device back key.
EMSCRIPTEN_KEEPALIVE void rw_web_back() { PressKey(SDLK_AC_BACK); }

// The tab was hidden (0) or shown again (1): focus lost or gained, as when the window is left. Losing it
// saves within this call, and the save's write starts the copy to persistent storage.
EMSCRIPTEN_KEEPALIVE void rw_web_focus(int focused) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    Deliver(event);
}

// The page's safe area changed size (rotation, browser bars), in CSS pixels.
EMSCRIPTEN_KEEPALIVE void rw_web_resize(int width, int height) {
    if (Game().host) Game().host->Resize(width, height);
}

// Where a shown control lies, "x y width height" in CSS pixels of the canvas, or "" when none is shown;
// for the browser test, which taps it with a real touch.
EMSCRIPTEN_KEEPALIVE const char* rw_web_control(const char* name) {
    static std::string answer;
    answer.clear();
    const rw::platform::Scene* scene = SceneManager::Instance().Active();
    if (!Game().host || !scene || !name) return answer.c_str();
    if (const std::optional<rw::platform::Rect> rect = Game().host->ControlInPoints(*scene, name)) {
        answer = std::to_string(rect->x) + " " + std::to_string(rect->y) + " " + std::to_string(rect->width) + " " +
                 std::to_string(rect->height);
    }
    return answer.c_str();
}
}

int main() {
    rw::platform::Paths::SetDataDir(kDataDir);
    // Each finished write is copied to the browser's storage at once, so closing the tab loses nothing.
    rw::platform::StorageSync::SetHook([] {
        EM_ASM({
            if (Module.rwPersist) Module.rwPersist();
        });
    });

    FrontEndSettings settings = FrontEndSettings::Load(FrontEndSettings::DefaultFile());
    double cssWidth = 0, cssHeight = 0;
    if (emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) == EMSCRIPTEN_RESULT_SUCCESS &&
        cssWidth >= 1 && cssHeight >= 1) {
        settings.windowWidth = static_cast<int>(cssWidth);
        settings.windowHeight = static_cast<int>(cssHeight);
    }
    // The animation callback already runs at the display's rate.
    settings.vsync = false;

    WebGame& game = Game();
    game.host = std::make_unique<GameHost>(settings, GameHost::Options{});
    if (!game.host->Open()) return 1;
    game.services.emplace(rw::GameServices::Options{
        .app = &game.host->app(), .audio = &game.host->audio(), .configUrl = RW_WEB_CONFIG_URL});
    game.host->FollowLocale(game.services->localization());
    game.services->RegisterScenes();
    SceneManager::Instance().LoadScene(std::string(rw::BootScene::kName));
    game.pacer = std::make_unique<rw::platform::sdl::FramePacer>(settings.targetFrameRate);
    Log::Info("Ringward " RW_VERSION " running in the browser");
    emscripten_set_main_loop(Tick, 0, 0);
    return 0;
}
