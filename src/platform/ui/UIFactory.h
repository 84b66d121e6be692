#pragma once
#include <cstdint>
#include <string>

#include "platform/Color.h"
#include "platform/ui/Theme.h"

namespace rw::platform {

class Button;
class Canvas;
class Component;
class GameObject;
class Image;
class InputField;
class RectTransform;
class Scene;
class ScrollRect;
class Slider;
class Text;
class Toggle;

// Builds the common widgets as object trees with RectTransforms, so screen builders stay short.
// Every widget is created under parent; its RectTransform starts as noted and is then placed by
// the caller (RectOf(widget)->Place(...) or ->Stretch(...)).
class UIFactory {
public:
    static Canvas* CreateCanvas(Scene& scene, const std::string& name, int32_t sortingOrder = 0);
    // Full canvas minus the safe-area margins at top and bottom.
    static RectTransform* CreateSafeArea(GameObject* canvas);
    // An empty rectangle; stretched over the parent.
    static RectTransform* CreateRect(GameObject* parent, const std::string& name);
    // A rounded background; stretched over the parent.
    static Image* CreatePanel(GameObject* parent, const std::string& name, Color color = Theme::panel);
    // Stretched over the parent, centred body text.
    static Text* CreateLabel(GameObject* parent, const std::string& name, const std::string& text,
                             float fontSize = Theme::bodyFontSize);
    // Centred, buttonWidth x buttonHeight; the label is the child "Label".
    static Button* CreateButton(GameObject* parent, const std::string& name, const std::string& label,
                                Color color = Theme::button);
    // A sprite; centred, iconSize square, not a raycast target.
    static Image* CreateIcon(GameObject* parent, const std::string& name, const std::string& sprite);
    // A background with a horizontally filled child "Fill" (returned; fillAmount 0); stretched.
    static Image* CreateProgressBar(GameObject* parent, const std::string& name, Color fill = Theme::accent);
    // "Viewport" (clipping, catches drags between rows) holding "Content", which stacks its rows
    // with a vertical (or horizontal) layout and grows with them; stretched over the parent.
    static ScrollRect* CreateScrollView(GameObject* parent, const std::string& name, bool vertical = true);
    // Integer field with a "Text" and a "Placeholder" label; centred, buttonWidth x buttonHeight.
    static InputField* CreateInputField(GameObject* parent, const std::string& name, const std::string& placeholder);
    // A box with a "Checkmark" and a "Label" to its right; centred, buttonWidth x minTouchTarget.
    static Toggle* CreateToggle(GameObject* parent, const std::string& name, const std::string& label);
    // A track with "Fill" and "Handle"; centred, buttonWidth x minTouchTarget.
    static Slider* CreateSlider(GameObject* parent, const std::string& name, float minValue, float maxValue);

    static RectTransform* RectOf(const Component* widget);
};

}  // namespace rw::platform
