/*
 * Builds the scene that the menu tests share and turns widgets into finger taps at the centre of
 * their laid-out rectangles. MenuSceneFixture supplies input, canvas, camera and an event journal,
 * and MenuBarFixture puts the menu bar on top of them. Members are initialised in the order of
 * declaration and destroyed in reverse, so the scene can be built from the members above it and is
 * gone before they are.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "platform/Camera.h"
#include "platform/RecordingApp.h"
#include "platform/Scene.h"
#include "platform/TableLocalization.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "settings/BackButtonManager.h"
#include "settings/CameraAnimation.h"
#include "settings/MenuBarView.h"
#include "settings/TabButtonS.h"
#include "settings/TabGroup.h"

namespace rw::testing {

using Journal = std::vector<std::string>;

// Owns the event subscriptions of a test: they end with the scene.
class MenuRecorder : public platform::Component {};

// A scene with the UI input, one canvas and a world camera, and finger helpers.
class MenuSceneFixture : public ::testing::Test {
protected:
    // Declared before the scene: labels unsubscribe from the localization when destroyed.
    platform::TableLocalization localization{std::filesystem::path(RW_SOURCE_DIR) / "assets" / "i18n"};
    platform::RecordingApp app;
    // Stands before the scene because the recorded event handlers write to it for as long as the
    // recorder lives.
    Journal journal;
    platform::Scene scene;
    platform::EventSystem* events = scene.CreateGameObject("EventSystem")->AddComponent<platform::EventSystem>();
    platform::Canvas* canvas = platform::UIFactory::CreateCanvas(scene, "Canvas");
    platform::Camera* camera = CreateCamera();
    MenuRecorder* recorder = scene.CreateGameObject("Recorder")->AddComponent<MenuRecorder>();

    platform::Camera* CreateCamera() {
        auto* created = scene.CreateGameObject("Main Camera")->AddComponent<platform::Camera>();
        created->orthographicSize = 10;
        return created;
    }

    void RecordTabBarEvents() {
        // Passing the recorder as owner ties the handler, which captures this fixture, to the
        // scene's lifetime rather than leaving it on the static event.
        GameEvents::TabBarOpened.Add(recorder, [this] { journal.push_back("TabBarOpened"); });
        GameEvents::TabBarClosed.Add(recorder, [this] { journal.push_back("TabBarClosed"); });
    }

    std::vector<std::string> TakeJournal() {
        std::vector<std::string> taken;
        // Swapping with an empty list returns the entries and clears the journal in one step.
        taken.swap(journal);
        return taken;
    }

    platform::Vector2 CentreOf(const platform::Component* widget) {
        // Widgets may have been added or moved since the last layout, and a tap aimed at an old
        // rectangle would miss.
        canvas->UpdateLayout();
        return platform::UIFactory::RectOf(widget)->GetWorldRect().center();
    }
    // A finger lifts between taps: one frame passes first.
    void Tap(const platform::Component* widget) {
        scene.RunFrames(1);
        events->Tap(CentreOf(widget));
    }
    void Back() {
        // The key goes down first and the frame after it lets components react, so callers see the
        // result on return.
        events->KeyDown(platform::Key::Back);
        scene.RunFrames(1);
    }
    // The world camera's height is its z coordinate.
    float CameraHeight() const { return camera->transform().localPosition().z; }
};

// The bottom bar built over the whole canvas, after its first frame.
class MenuBarFixture : public MenuSceneFixture {
protected:
    MenuBarView menu = BuildMenuBar(platform::UIFactory::CreateSafeArea(canvas->gameObject())->gameObject(), camera,
                                    localization, &app);

    void SetUp() override {
        platform::Time::Reset();
        // Subscribes after the bar is built but before its first frame, so an event raised during
        // that frame would appear in the journal.
        RecordTabBarEvents();
        scene.RunFrames(1);
    }

    TabButtonS* TabOf(MenuBarView::Page page) const { return menu.tab(page); }
    platform::GameObject* PageOf(MenuBarView::Page page) const { return menu.pages[static_cast<size_t>(page)]; }
    std::vector<bool> ShownPages() const {
        std::vector<bool> shown;
        // Reads each page's own switch, so an inactive parent would not make an open page look
        // closed.
        for (platform::GameObject* page : menu.pages) shown.push_back(page->activeSelf());
        return shown;
    }
};

}  // namespace rw::testing
