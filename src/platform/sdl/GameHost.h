#pragma once
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CallbackList.h"
#include "platform/sdl/FrontEndSettings.h"
#include "platform/sdl/LaunchOptions.h"
#include "platform/sdl/Letterbox.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Rect.h"

namespace rw::platform {
class App;
class Audio;
class Localization;
class Scene;
class SceneManager;
}  // namespace rw::platform

namespace rw::platform::sdl {

class FontLibrary;
class IconPainter;
class InputRouter;
class Painter;
class SdlAudioOutput;
class SoftwareMixer;
class TextCache;
class UiDrawer;
class WorldDrawer;

// Owns the window, renderer, sound and input, and runs the scene: each frame it routes input,
// steps the scene and draws the world and the canvases into the letterboxed portrait area.
// Headless it owns only silent sound and steps the scene at the fixed step.
class GameHost {
public:
    struct Options {
        bool headless = false;
        int frames = -1;         // below zero: until the player quits
        std::string screenshot;  // a PNG written after the last frame; implies fixed steps
        bool softwareRenderer = false;
        bool hiddenWindow = false;
        bool sound = true;  // false: silent, without making the clips or opening a device
        std::vector<ScheduledPress> presses;
    };

    GameHost(FrontEndSettings settings, Options options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Opens the window, renderer, fonts and sound. False (logged) when there is no window to draw in.
    bool Open();

    Audio& audio() { return *audio_; }
    App& app() { return *app_; }
    // Picks the fonts for the locale's script.
    void SetLocale(std::string_view locale);
    // Keeps the fonts in step with the game's language from now on; `localization` must outlive the host.
    void FollowLocale(Localization& localization);

    // Runs the scene manager's active scene until the player quits (SIGINT and SIGTERM count as quitting)
    // or `frames` have run, writes the screenshot if one was asked for, then leaves the game as quitting
    // does: App::Quit() and the scene unloaded while sound and app still exist. Returns the process exit
    // status.
    int Run(SceneManager& scenes);

    // The windowed loop one frame at a time, for a caller whose platform owns the loop (the browser's
    // animation callback): Frame steps the scene by `seconds` and draws it, false once the player
    // quit or the frames ran out; Finish then leaves the game as Run does.
    bool Frame(SceneManager& scenes, double seconds);
    void Finish(SceneManager& scenes);
    // Where the first shown control of that name lies, in window points (what a finger touches); none
    // when nothing of that name is shown.
    std::optional<Rect> ControlInPoints(const Scene& scene, const std::string& name) const;
    // Resizes the window to `width` x `height` points (the browser's page after a rotation).
    void Resize(int width, int height);

    // The parts of a windowed frame, for tests and benchmarks.
    void PumpEvents();
    // One event as PumpEvents takes it; for events that come from outside SDL's queue (the browser page's
    // focus and back gesture), which must act at once because the page may be gone before the next frame.
    void HandleEvent(const SDL_Event& event);
    void Render(const Scene* scene);
    void Present();
    // The frame drawn last, before Present: RGBA rows from the top.
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height);
    bool SaveScreenshot(const std::filesystem::path& file);

    const Letterbox& letterbox() const { return box_; }
    TextCache& texts() { return *texts_; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    struct WindowCloser {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };
    struct RendererCloser {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };

    bool OpenWindow();
    bool OpenRenderer();
    // For "auto" on a display without GPU drawing: whether the window is small enough for SDL's renderer.
    bool SoftwareSuitsTheWindow() const;
    void OpenSound();
    void UpdateMapping();
    // What a frame does before drawing: the letterbox, the canvases' scale and the UI draw list.
    void Prepare(const Scene* scene);
    // The quit signal and the scheduled presses, before a frame is stepped.
    void BeginFrame(int frame, SceneManager& scenes);
    int RunHeadless(SceneManager& scenes);
    int RunWindowed(SceneManager& scenes);
    int frame_ = 0;
    int status_ = 0;

    FrontEndSettings settings_;
    Options options_;
    bool videoReady_ = false;
    bool ttfReady_ = false;
    std::unique_ptr<App> app_;
    std::unique_ptr<SoftwareMixer> mixer_;
    std::unique_ptr<Audio> silent_;
    Audio* audio_ = nullptr;
    std::unique_ptr<SdlAudioOutput> audioOutput_;
    std::unique_ptr<SDL_Window, WindowCloser> windowOwner_;
    std::unique_ptr<SDL_Renderer, RendererCloser> rendererOwner_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<IconPainter> icons_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<WorldDrawer> world_;
    std::unique_ptr<UiDrawer> ui_;
    std::unique_ptr<InputRouter> input_;
    Letterbox box_;
    std::vector<DrawItem> drawList_;
    std::vector<Canvas*> canvases_;
    Localization* localization_ = nullptr;
    CallbackList<>::Token localeToken_ = 0;
};

}  // namespace rw::platform::sdl
