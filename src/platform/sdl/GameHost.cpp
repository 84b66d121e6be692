/*
 * Runs the game in an SDL window or, headless, without one. Open builds the window, renderer,
 * fonts, drawers and input in order of dependence, and sound if wanted. A windowed frame drains
 * SDL's events, applies quit signals and scheduled presses, steps the scene manager, then draws
 * through the letterbox box_, which the input mapping shares. A headless frame has just the
 * presses and the step. Run leaves through Finish in both modes, which quits the app before it
 * unloads the scene.
 */
#include "platform/sdl/GameHost.h"

#include <SDL_ttf.h>

#include <csignal>
#include <thread>

#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/QualitySettings.h"
#include "platform/SceneManager.h"
#include "platform/SilentAudio.h"
#include "platform/Time.h"
#include "platform/sdl/ClipSynth.h"
#include "platform/sdl/DisplayProbe.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/IconPainter.h"
#include "platform/sdl/InputRouter.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sdl/SoftwareMixer.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/UiDrawer.h"
#include "platform/sdl/WorldDrawer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Theme.h"

namespace rw::platform::sdl {
namespace {
constexpr Color kLetterboxBars = Color::FromHex(0x000000);

// A handler may interrupt the program anywhere, so it only writes this type; volatile makes the
// frame loop read it afresh.
volatile std::sig_atomic_t quitSignalled = 0;

extern "C" void OnQuitSignal(int) { quitSignalled = 1; }

// SIGINT and SIGTERM end the run through the game's own quit path, which saves; the handlers only
// raise a flag that the frame loop reads.
class QuitSignals {
public:
    // std::signal returns the handler it replaces, and the destructor puts those two back. The
    // flag is global, so without the reset a second run in the same process would end at once on
    // the first run's signal.
    QuitSignals() : interrupt_(std::signal(SIGINT, OnQuitSignal)), terminate_(std::signal(SIGTERM, OnQuitSignal)) {
        quitSignalled = 0;
    }
    ~QuitSignals() {
        std::signal(SIGINT, interrupt_);
        std::signal(SIGTERM, terminate_);
    }
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

private:
    void (*interrupt_)(int);
    void (*terminate_)(int);
};

// A finger on the middle of the first shown control of that name (a button, a tab …); whatever lies on
// top takes the tap.
void TapControl(const Scene& scene, const std::string& name, int frame) {
    for (const RectTransform* rect : scene.FindObjectsOfType<RectTransform>()) {
        if (rect->gameObject()->name != name || !EventSystem::Instance) continue;
        Log::Info("Pressing " + name + " before frame " + std::to_string(frame));
        EventSystem::Instance->Tap(rect->GetWorldRect().center());
        return;
    }
    Log::Warning("Nothing named " + name + " is shown to press at frame " + std::to_string(frame));
}

// Open calls this before SDL_Init, because SDL looks at hints when it sets up the window, renderer
// or texture they concern.
void SetPortraitHints() {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");  // the back key arrives as SDLK_AC_BACK
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
}
}  // namespace

GameHost::GameHost(FrontEndSettings settings, Options options)
    : settings_(std::move(settings)), options_(std::move(options)), app_(std::make_unique<SdlApp>()) {
    // Silent sound exists from the start, so audio() is valid before Open, when headless and with
    // sound switched off. OpenSound later points audio_ at the mixer instead.
    silent_ = std::make_unique<SilentAudio>();
    audio_ = silent_.get();
}

GameHost::~GameHost() {
    // The callback captures this, so it must be removed before the host goes; the localization
    // itself lives on.
    if (localization_) localization_->LocaleChanged().Remove(localeToken_);
    // Users go before what they use: the drawers before the text cache, the cache before the fonts
    // and the renderer it was built on, the fonts before TTF_Quit, the renderer before its window,
    // and all of these before SDL_Quit. audioOutput_ goes while mixer_, which it refers to, is
    // still alive.
    ui_.reset();
    world_.reset();
    texts_.reset();
    fonts_.reset();
    if (ttfReady_) TTF_Quit();
    rendererOwner_.reset();
    windowOwner_.reset();
    audioOutput_.reset();
    if (videoReady_) SDL_Quit();
}

bool GameHost::Open() {
    // Headless, the window, fonts and input stay null, which is why SetLocale, HandleEvent, Resize
    // and ControlInPoints test for them.
    if (options_.headless) return true;
    SetPortraitHints();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Cannot start the video system: ") + SDL_GetError());
        return false;
    }
    // Set as soon as the start succeeds, so that after a later failure the destructor still shuts
    // SDL down. ttfReady_ does the same for the fonts.
    videoReady_ = true;
    if (!OpenWindow() || !OpenRenderer()) return false;
    if (TTF_Init() != 0) {
        Log::Error(std::string("Cannot start the font renderer: ") + TTF_GetError());
        return false;
    }
    ttfReady_ = true;
    // The order matters: the text cache refers to the fonts, and both drawers refer to the
    // painter, the cache and the icons.
    fonts_ = std::make_unique<FontLibrary>(settings_);
    texts_ = std::make_unique<TextCache>(renderer_, *fonts_);
    icons_ = std::make_unique<IconPainter>();
    painter_ = std::make_unique<Painter>(renderer_);
    world_ = std::make_unique<WorldDrawer>(*painter_, *texts_, *icons_);
    ui_ = std::make_unique<UiDrawer>(*painter_, *texts_, *icons_);
    input_ = std::make_unique<InputRouter>(*app_);
    if (options_.sound) OpenSound();
    // Comes last because it needs the renderer, the window and input_ together; it gives the input
    // its first mapping before an event arrives.
    UpdateMapping();
    return true;
}

bool GameHost::OpenWindow() {
    // With high DPI allowed, the renderer may have more pixels than the window has points.
    // UpdateMapping and ControlInPoints therefore ask for both sizes.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.hiddenWindow) flags |= SDL_WINDOW_HIDDEN;
    windowOwner_.reset(SDL_CreateWindow("Ringward", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        std::max(settings_.windowWidth, 1), std::max(settings_.windowHeight, 1),
                                        flags));
    window_ = windowOwner_.get();
    if (!window_) {
        Log::Error(std::string("Cannot open the game window: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    return true;
}

bool GameHost::SoftwareSuitsTheWindow() const {
    // SDL's software renderer keeps 60 frames a second on one core up to about this many pixels (the
    // default window has half as many); a bigger window is drawn faster by a CPU-drawn GL on all of them.
    constexpr int64_t kMostPixels = 1'000'000;
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    // The default 540 x 960 window has 518,400 points and passes; 1080 x 1920 has 2,073,600 and
    // does not. The cast makes the product 64-bit, so a huge window cannot overflow int.
    return static_cast<int64_t>(width) * height <= kMostPixels;
}

bool GameHost::OpenRenderer() {
    // A screenshot is drawn in software so that it looks the same on every machine.
    bool software = options_.softwareRenderer || !options_.screenshot.empty() || settings_.renderer == "software";
    // The display is probed last, so only when "auto" is still undecided and the window is small
    // enough for the answer to matter.
    if (!software && settings_.renderer == "auto" && SoftwareSuitsTheWindow() && !OffersGpuDrawing(window_)) {
        Log::Info(
            "The display offers no GPU drawing: drawing in software (\"renderer\": \"accelerated\" in the "
            "window settings uses its GL all the same)");
        software = true;
    }
    Uint32 flags = software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    // Drawn in software, the picture goes to the window as it is: otherwise SDL would load the whole GL
    // stack (and its ~70 MB) only to copy it there.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Vsync is asked of the accelerated renderer only. Drawing in software, the sleep in
    // RunWindowed holds the rate.
    if (settings_.vsync && !software) flags |= SDL_RENDERER_PRESENTVSYNC;
    rendererOwner_.reset(SDL_CreateRenderer(window_, -1, flags));
    // The second try also drops the vsync flag. A renderer asked for in software has nothing
    // further to fall back on, so its failure goes straight to the error below.
    if (!rendererOwner_ && !software) {
        Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
        rendererOwner_.reset(SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE));
    }
    renderer_ = rendererOwner_.get();
    if (!renderer_) {
        Log::Error(std::string("Cannot create a renderer: ") + SDL_GetError());
        return false;
    }
    // SDL's default for fills and lines overwrites the target and ignores alpha; translucent
    // shapes need blending.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

void GameHost::OpenSound() {
    mixer_ = std::make_unique<SoftwareMixer>(SdlAudioOutput::kSampleRate);
    // The clips are made at the mixer's own rate and are all added before the output is built on
    // the mixer.
    for (ClipSynth::NamedClip& clip : ClipSynth::BuildAll(mixer_->SampleRate())) {
        mixer_->AddClip(std::move(clip.name), std::move(clip.samples));
    }
    audio_ = mixer_.get();
    audioOutput_ = std::make_unique<SdlAudioOutput>(*mixer_);
}

void GameHost::SetLocale(std::string_view locale) {
    // Open makes texts_ right after fonts_, so the one test covers both. Headless there is nothing
    // to do.
    if (fonts_ && fonts_->SetLocale(locale)) texts_->Clear();
}

void GameHost::FollowLocale(Localization& localization) {
    // Following another localization first lets go of the old one; otherwise its changes would
    // still reach this host.
    if (localization_) localization_->LocaleChanged().Remove(localeToken_);
    localization_ = &localization;
    localeToken_ = localization.LocaleChanged().Add([this] { SetLocale(localization_->Locale()); });
    // The callback serves later changes, so the language in force now is applied by hand.
    SetLocale(localization.Locale());
}

void GameHost::UpdateMapping() {
    int outputW = 0, outputH = 0, windowW = 0, windowH = 0;
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    SDL_GetWindowSize(window_, &windowW, &windowH);
    box_ = Letterbox::Fit(outputW, outputH);
    const Vector2 output{static_cast<float>(outputW), static_cast<float>(outputH)};
    // Pixels per window point on each axis: a 540 x 960 window with a 1080 x 1920 output gives (2,
    // 2). A window of zero size gets 1, which avoids a division by zero.
    const Vector2 perPoint{windowW > 0 ? output.x / static_cast<float>(windowW) : 1.f,
                           windowH > 0 ? output.y / static_cast<float>(windowH) : 1.f};
    input_->SetMapping(box_, perPoint, output);
}

void GameHost::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    // Done once the queue is empty, so that it sees the state the whole batch of events left
    // behind.
    input_->SyncTextInput(EventSystem::Instance);
}

void GameHost::HandleEvent(const SDL_Event& event) {
    if (!input_) return;
    // The mapping is renewed before this event is passed on, so that touches queued behind a
    // resize are read against the new size.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateMapping();
    if (audioOutput_) audioOutput_->HandleEvent(event);
    input_->Handle(event, EventSystem::Instance);
}

void GameHost::Prepare(const Scene* scene) {
    UpdateMapping();
    if (!scene) return;
    Canvas::SortedCanvases(*scene, canvases_);
    drawList_.clear();
    for (Canvas* canvas : canvases_) {
        // The scale is set before the canvas adds its items, so the list is collected at this
        // frame's letterbox. The canvases share one list, filled in the order SortedCanvases gave;
        // both vectors are members so that their memory serves the next frame.
        canvas->scaleFactor = box_.scale;
        canvas->CollectDrawList(drawList_);
    }
}

void GameHost::Render(const Scene* scene) {
    Prepare(scene);
    // The clear covers the whole output. The clip then confines the drawing to the box, so that
    // the bars keep this colour.
    painter_->Clear(kLetterboxBars);
    painter_->PushClip({box_.offsetX, box_.offsetY, box_.Width(), box_.Height()});
    if (scene) {
        world_->Draw(*scene, box_);
        ui_->Draw(drawList_, box_);
    } else {
        painter_->FillRect({box_.offsetX, box_.offsetY, box_.Width(), box_.Height()}, Theme::background);
    }
    painter_->PopClip();
    texts_->EndFrame();
}

void GameHost::Present() { SDL_RenderPresent(renderer_); }

bool GameHost::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) return false;
    rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    // The format's name gives the order from the highest bits down, so on a little-endian machine
    // the bytes in memory run R, G, B, A. The pitch of width * 4 means rows without padding: 540 x
    // 960 takes 2,073,600 bytes.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), width * 4) != 0) {
        Log::Error(std::string("Cannot read the frame back: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool GameHost::SaveScreenshot(const std::filesystem::path& file) {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    if (!ReadPixels(rgba, width, height)) return false;
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the window has no transparency
    if (!PngWriter::Write(file, width, height, rgba)) return false;
    Log::Info("Screenshot written to " + file.string());
    return true;
}

int GameHost::Run(SceneManager& scenes) {
    // Lives until after Finish, so that a signal arriving while the game quits and unloads only
    // raises the flag and cannot cut the process short.
    const QuitSignals signals;
    const int status = options_.headless ? RunHeadless(scenes) : RunWindowed(scenes);
    Finish(scenes);
    return status;
}

void GameHost::Finish(SceneManager& scenes) {
    app_->Quit();
    scenes.Unload();
}

std::optional<Rect> GameHost::ControlInPoints(const Scene& scene, const std::string& name) const {
    if (!window_ || !renderer_) return std::nullopt;
    int outputW = 0, outputH = 0, windowW = 0, windowH = 0;
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    SDL_GetWindowSize(window_, &windowW, &windowH);
    if (outputW <= 0 || outputH <= 0) return std::nullopt;
    // The input mapping run backwards: box_ takes the control to output pixels, and dividing by
    // pixels per point gives window points. With 2 pixels per point, an edge at pixel 300 lies at
    // point 150. box_ is the one from the last UpdateMapping.
    const float perPointX = static_cast<float>(outputW) / static_cast<float>(std::max(windowW, 1));
    const float perPointY = static_cast<float>(outputH) / static_cast<float>(std::max(windowH, 1));
    for (const RectTransform* rect : scene.FindObjectsOfType<RectTransform>()) {
        if (rect->gameObject()->name != name) continue;
        const Rect reference = rect->GetWorldRect();
        const Vector2 min = box_.ToOutput(reference.min());
        const Vector2 max = box_.ToOutput(reference.max());
        return Rect(min.x / perPointX, min.y / perPointY, (max.x - min.x) / perPointX, (max.y - min.y) / perPointY);
    }
    return std::nullopt;
}

void GameHost::Resize(int width, int height) {
    if (!window_ || width <= 0 || height <= 0) return;
    SDL_SetWindowSize(window_, width, height);
    UpdateMapping();
}

void GameHost::BeginFrame(int frame, SceneManager& scenes) {
    // Turns the signal into an ordinary quit request. Both loops test for that request right after
    // this call, so no step follows it; presses made here are in place before the scene steps.
    if (quitSignalled) app_->Quit();
    if (!scenes.Active()) return;
    for (const ScheduledPress& press : options_.presses) {
        if (press.frame == frame) TapControl(*scenes.Active(), press.control, frame);
    }
}

int GameHost::RunHeadless(SceneManager& scenes) {
    // Steps run back to back without a sleep, so a headless run goes as fast as the machine
    // allows. A negative limit leaves only a quit request to end it.
    for (int frame = 0; options_.frames < 0 || frame < options_.frames; ++frame) {
        BeginFrame(frame, scenes);
        if (app_->QuitRequested()) break;
        scenes.Step(Time::fixedStep);
    }
    return 0;
}

int GameHost::RunWindowed(SceneManager& scenes) {
    // A screenshot run takes fixed steps as fast as it can, so that the picture is the same every time.
    const bool fixedSteps = !options_.screenshot.empty();
    int frameRate = settings_.targetFrameRate;
    FramePacer pacer(frameRate);
    while (Frame(scenes, fixedSteps ? Time::fixedStep : pacer.Measure(FramePacer::Clock::now()))) {
        // The game's graphics level sets the rate it aims at; the settings file's rate stands until then.
        if (QualitySettings::targetFrameRate > 0 && QualitySettings::targetFrameRate != frameRate) {
            frameRate = QualitySettings::targetFrameRate;
            // The new pacer has not measured yet, so the next step counts as one nominal frame at
            // the new rate, whatever time really passed.
            pacer = FramePacer(frameRate);
        }
        // With vsync, Present may already have used up the frame, and then Remaining gives zero
        // and nothing is added.
        if (!fixedSteps) std::this_thread::sleep_for(pacer.Remaining(FramePacer::Clock::now()));
    }
    return status_;
}

bool GameHost::Frame(SceneManager& scenes, double seconds) {
    if (options_.frames >= 0 && frame_ >= options_.frames) return false;
    // The counter is a member because an outside loop may call Frame directly. With a limit of 3,
    // frames 0 and 1 return true and frame 2 returns false after it is drawn; with a limit of 0
    // the first call returns false before doing anything.
    const int frame = frame_++;
    const bool fixedSteps = !options_.screenshot.empty();
    PumpEvents();
    BeginFrame(frame, scenes);
    if (app_->QuitRequested()) return false;
    scenes.Step(fixedSteps ? Time::fixedStep : seconds);
    const bool last = options_.frames > 0 && frame + 1 == options_.frames;
    // For a screenshot after 100 frames, frames 0 to 98 stop at Prepare and only frame 99 is
    // drawn. Without a limit no frame is known to be last, so each one is drawn.
    if (fixedSteps && options_.frames > 0 && !last) {
        // Nobody sees the frames before the picture: everything but the drawing, so that the
        // canvases and the presses are as in a drawn frame.
        Prepare(scenes.Active());
        return true;
    }
    Render(scenes.Active());
    // Saved before Present, because SDL does not promise what the back buffer holds afterwards. A
    // failed save becomes the exit status that RunWindowed returns.
    if (last && fixedSteps && !SaveScreenshot(options_.screenshot)) status_ = 1;
    Present();
    return !last;
}

}  // namespace rw::platform::sdl
