/*
 * Builds each widget as a small tree of game objects: first an object with a RectTransform, then
 * its image, text or control components, then the references that tie a control to its parts.
 * Parented widgets all begin in CreateRect, which stretches them over the parent; buttons, icons,
 * input fields, toggles and sliders go through CentredRect, which replaces the stretch with a
 * fixed size. No state is kept between calls, and callers adjust the returned component
 * afterwards.
 */
#include "platform/ui/UIFactory.h"

#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace rw::platform {

namespace {

constexpr Vector2 kCentre{0.5f, 0.5f};

// Place runs after CreateRect and so overrides the stretched rectangle that CreateRect leaves
// behind.
RectTransform* CentredRect(GameObject* parent, const std::string& name, Vector2 size) {
    RectTransform* rect = UIFactory::CreateRect(parent, name);
    rect->Place(kCentre, {}, size);
    return rect;
}

// The object should already have its RectTransform; the callers here pass one that came from
// CreateRect. raycastTarget has no default, so each caller decides whether the image takes taps or
// lets them through.
Image* AddImage(GameObject* object, Color color, bool raycastTarget) {
    auto* image = object->AddComponent<Image>();
    image->color = color;
    image->raycastTarget = raycastTarget;
    return image;
}

}  // namespace

// A canvas has no parent, so it cannot go through CreateRect, which takes the scene from the
// parent. It adds its own RectTransform instead, which gives RectOf and the children's layout
// something to work with.
Canvas* UIFactory::CreateCanvas(Scene& scene, const std::string& name, int32_t sortingOrder) {
    GameObject* object = scene.CreateGameObject(name);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    object->AddComponent<RectTransform>();
    return canvas;
}

// Stretch takes its margins in the order left, top, right, bottom, so only the top and bottom
// edges move inwards here.
RectTransform* UIFactory::CreateSafeArea(GameObject* canvas) {
    RectTransform* rect = CreateRect(canvas, "SafeArea");
    rect->Stretch(0, Theme::safeAreaTop, 0, Theme::safeAreaBottom);
    return rect;
}

// parent must not be null: its scene creates the new object.
RectTransform* UIFactory::CreateRect(GameObject* parent, const std::string& name) {
    GameObject* object = parent->scene()->CreateGameObject(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->Stretch();
    return rect;
}

// Panels take taps by default. Builders that use one as decoration, such as a checkmark or a fill,
// switch raycastTarget off afterwards.
Image* UIFactory::CreatePanel(GameObject* parent, const std::string& name, Color color) {
    Image* image = AddImage(CreateRect(parent, name)->gameObject(), color, true);
    image->cornerRadius = Theme::cornerRadius;
    return image;
}

Text* UIFactory::CreateLabel(GameObject* parent, const std::string& name, const std::string& text, float fontSize) {
    auto* label = CreateRect(parent, name)->gameObject()->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = Theme::text;
    return label;
}

// Background and Button sit on the same object, so the tappable area is the whole button
// rectangle. The label is a stretched child and follows when the caller resizes the button.
Button* UIFactory::CreateButton(GameObject* parent, const std::string& name, const std::string& label, Color color) {
    GameObject* object = CentredRect(parent, name, {Theme::buttonWidth, Theme::buttonHeight})->gameObject();
    Image* background = AddImage(object, color, true);
    background->cornerRadius = Theme::cornerRadius;
    auto* button = object->AddComponent<Button>();
    button->targetGraphic = background;
    CreateLabel(object, "Label", label);
    return button;
}

Image* UIFactory::CreateIcon(GameObject* parent, const std::string& name, const std::string& sprite) {
    Image* icon =
        AddImage(CentredRect(parent, name, {Theme::iconSize, Theme::iconSize})->gameObject(), Color::white(), false);
    icon->sprite = sprite;
    // Keeps a sprite that is not square from being distorted by the square rectangle.
    icon->preserveAspect = true;
    return icon;
}

// The result is the fill, not the background, so fillAmount can be set on it directly.
// RectOf(result) is therefore the inner rectangle; moving the whole bar means placing the fill's
// parent.
Image* UIFactory::CreateProgressBar(GameObject* parent, const std::string& name, Color fill) {
    Image* background = CreatePanel(parent, name, Theme::panelLight);
    // CreatePanel turned this on; a progress bar only displays, so both of its images let taps
    // through.
    background->raycastTarget = false;
    Image* bar = CreatePanel(background->gameObject(), "Fill", fill);
    bar->raycastTarget = false;
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillAmount = 0;
    return bar;
}

ScrollRect* UIFactory::CreateScrollView(GameObject* parent, const std::string& name, bool vertical) {
    GameObject* root = CreateRect(parent, name)->gameObject();
    auto* scroll = root->AddComponent<ScrollRect>();
    scroll->vertical = vertical;
    scroll->horizontal = !vertical;
    scroll->viewport = CreateRect(root, "Viewport");
    AddImage(scroll->viewport->gameObject(), Color::clear(), true);
    scroll->content = CreateRect(scroll->viewport->gameObject(), "Content");
    GameObject* content = scroll->content->gameObject();
    auto* fitter = content->AddComponent<ContentSizeFitter>();
    // Content spans the viewport across the scroll direction and has no extent of its own along
    // it. For a vertical list the anchors run from (0, 0) to (1, 0): full width, zero height,
    // until the fitter sets the height to what the rows prefer. The horizontal case swaps the
    // axes.
    if (vertical) {
        scroll->content->anchorMax = {1, 0};
        scroll->content->pivot = {0.5f, 0};
        auto* layout = content->AddComponent<VerticalLayoutGroup>();
        layout->spacing = Theme::spacing;
        layout->childControlWidth = true;
        fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    } else {
        scroll->content->anchorMax = {0, 1};
        scroll->content->pivot = {0, 0.5f};
        auto* layout = content->AddComponent<HorizontalLayoutGroup>();
        layout->spacing = Theme::spacing;
        layout->childControlHeight = true;
        fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    }
    // Common to both directions. CreateRect left Content stretched, so the offsets are cleared
    // together with the anchors; a leftover sizeDelta would make it wider or narrower than the
    // viewport.
    scroll->content->anchorMin = {0, 0};
    scroll->content->anchoredPosition = {};
    scroll->content->sizeDelta = {};
    return scroll;
}

InputField* UIFactory::CreateInputField(GameObject* parent, const std::string& name, const std::string& placeholder) {
    GameObject* object = CentredRect(parent, name, {Theme::buttonWidth, Theme::buttonHeight})->gameObject();
    Image* background = AddImage(object, Theme::panelLight, true);
    background->cornerRadius = Theme::cornerRadius;
    auto* field = object->AddComponent<InputField>();
    field->targetGraphic = background;
    field->textComponent = CreateLabel(object, "Text", "");
    field->placeholder = CreateLabel(object, "Placeholder", placeholder);
    field->placeholder->color = Theme::textMuted;
    // Both labels get the same margins and alignment, so typed text appears exactly where the
    // placeholder stood.
    for (Text* label : {field->textComponent, field->placeholder}) {
        RectOf(label)->Stretch(Theme::padding, 0, Theme::padding, 0);
        label->alignment = TextAnchor::MiddleLeft;
    }
    return field;
}

Toggle* UIFactory::CreateToggle(GameObject* parent, const std::string& name, const std::string& label) {
    GameObject* object = CentredRect(parent, name, {Theme::buttonWidth, Theme::minTouchTarget})->gameObject();
    AddImage(object, Color::clear(), true);  // the whole row takes the tap
    auto* toggle = object->AddComponent<Toggle>();
    Image* box = CreatePanel(object, "Box", Theme::panelLight);
    RectOf(box)->Place({0, 0.5f}, {}, {Theme::minTouchTarget, Theme::minTouchTarget});
    Image* check = CreatePanel(box->gameObject(), "Checkmark", Theme::accent);
    RectOf(check)->Stretch(Theme::spacing, Theme::spacing, Theme::spacing, Theme::spacing);
    check->raycastTarget = false;
    Text* text = CreateLabel(object, "Label", label);
    // The left margin skips the box and one gap: with a box 44 wide and a spacing of 8 the text
    // would start at 52.
    RectOf(text)->Stretch(Theme::minTouchTarget + Theme::spacing, 0, 0, 0);
    text->alignment = TextAnchor::MiddleLeft;
    toggle->targetGraphic = box;
    toggle->graphic = check;
    // Done after graphic is assigned, so the checkmark is known when the state is set, and without
    // raising a change event during construction.
    toggle->SetIsOnWithoutNotify(false);
    return toggle;
}

Slider* UIFactory::CreateSlider(GameObject* parent, const std::string& name, float minValue, float maxValue) {
    GameObject* object = CentredRect(parent, name, {Theme::buttonWidth, Theme::minTouchTarget})->gameObject();
    Image* track = AddImage(object, Theme::panelLight, true);
    // Half the track's height as radius gives fully round ends; the same radius turns the square
    // handle into a circle.
    track->cornerRadius = Theme::minTouchTarget * 0.5f;
    auto* slider = object->AddComponent<Slider>();
    Image* fill = CreatePanel(object, "Fill", Theme::accent);
    fill->raycastTarget = false;
    fill->cornerRadius = track->cornerRadius;
    Image* handle = CreatePanel(object, "Handle", Theme::text);
    handle->raycastTarget = false;
    handle->cornerRadius = Theme::minTouchTarget * 0.5f;
    RectOf(handle)->Place({0, 0.5f}, {}, {Theme::minTouchTarget, Theme::minTouchTarget});
    // Must follow Place. With the pivot in its middle, the handle's position means its centre
    // rather than its edge.
    RectOf(handle)->pivot = kCentre;
    slider->targetGraphic = track;
    slider->fillRect = RectOf(fill);
    slider->handleRect = RectOf(handle);
    slider->minValue = minValue;
    slider->maxValue = maxValue;
    // Set last, once the range and both rectangles are in place: a slider from 10 to 20 starts at
    // 10, and no listener hears of it.
    slider->SetValueWithoutNotify(minValue);
    return slider;
}

// Looks on the widget's own object, not on its children. Null in gives null out, so callers
// holding an optional widget must check the result.
RectTransform* UIFactory::RectOf(const Component* widget) {
    return widget ? widget->GetComponent<RectTransform>() : nullptr;
}

}  // namespace rw::platform
