#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

namespace rw::platform::testing {

// A scene with an EventSystem and one canvas, and helpers that place widgets by their top-left
// corner and size in canvas pixels.
class UiFixture : public ::testing::Test {
protected:
    // Declared before the scene: buttons still report releases while the scene tears down.
    std::vector<std::string> journal;
    Scene scene;
    EventSystem* events = scene.CreateGameObject("EventSystem")->AddComponent<EventSystem>();
    Canvas* canvas = UIFactory::CreateCanvas(scene, "Canvas");

    GameObject* root() const { return canvas->gameObject(); }

    static void PlaceAt(Component* widget, Rect r) {
        UIFactory::RectOf(widget)->Place({0, 0}, {r.x, r.y}, {r.width, r.height});
    }

    Image* PanelAt(GameObject* parent, const std::string& name, Rect r) {
        Image* panel = UIFactory::CreatePanel(parent, name);
        PlaceAt(panel, r);
        return panel;
    }

    // A button that writes "<name>.click", "<name>.down" and "<name>.up" into the journal.
    Button* ButtonAt(GameObject* parent, const std::string& name, Rect r) {
        Button* button = UIFactory::CreateButton(parent, name, name);
        PlaceAt(button, r);
        button->onClick.Add([this, name] { journal.push_back(name + ".click"); });
        button->onPointerDown.Add([this, name] { journal.push_back(name + ".down"); });
        button->onPointerUp.Add([this, name] { journal.push_back(name + ".up"); });
        return button;
    }

    std::vector<std::string> TakeJournal() {
        std::vector<std::string> taken;
        taken.swap(journal);
        return taken;
    }
};

using Journal = std::vector<std::string>;

}  // namespace rw::platform::testing
