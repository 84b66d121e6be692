#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"
#include "platform/ui/UIFactory.h"

namespace rw::testing {

// The phone rules for a shown screen under `root`: every control a finger can reach is at least a touch
// target high and lies between the notch and the gesture bar, and so does every label, at least body size.
// Rows scrolled out of a list's view are not reachable. Returns how many controls were checked.
inline size_t ExpectPhoneLayout(const platform::Scene& scene, platform::Canvas& canvas,
                                const platform::GameObject& root) {
    using platform::Theme;
    canvas.UpdateLayout();
    const auto reachable = [&](const platform::Component* widget) {
        if (!widget->gameObject()->activeInHierarchy()) return false;
        if (widget->gameObject() != &root && !widget->transform().IsChildOf(&root.transform())) return false;
        const platform::Rect rect = platform::UIFactory::RectOf(widget)->GetWorldRect();
        for (const platform::ScrollRect* list : scene.FindObjectsOfType<platform::ScrollRect>()) {
            if (!widget->transform().IsChildOf(&list->transform())) continue;
            const platform::Rect view = list->GetViewportRect();
            if (rect.y < view.y || rect.yMax() > view.yMax()) return false;
        }
        return true;
    };
    const auto expectInSafeArea = [](const platform::Rect& rect) {
        EXPECT_GE(rect.y, Theme::safeAreaTop);
        EXPECT_LE(rect.yMax(), platform::Canvas::defaultReferenceResolution.y - Theme::safeAreaBottom);
        EXPECT_GE(rect.x, 0);
        EXPECT_LE(rect.xMax(), platform::Canvas::defaultReferenceResolution.x);
    };
    size_t controls = 0;
    for (const platform::Button* button : scene.FindObjectsOfType<platform::Button>()) {
        if (!reachable(button)) continue;
        ++controls;
        SCOPED_TRACE(button->gameObject()->name);
        const platform::Rect rect = platform::UIFactory::RectOf(button)->GetWorldRect();
        EXPECT_GE(rect.height, Theme::minTouchTarget);
        EXPECT_GE(rect.width, Theme::minTouchTarget);
        expectInSafeArea(rect);
    }
    for (const platform::Text* text : scene.FindObjectsOfType<platform::Text>()) {
        if (!reachable(text)) continue;
        SCOPED_TRACE(text->gameObject()->name + ": " + text->text);
        EXPECT_GE(text->fontSize, Theme::smallFontSize);
        expectInSafeArea(platform::UIFactory::RectOf(text)->GetWorldRect());
    }
    return controls;
}

}  // namespace rw::testing
