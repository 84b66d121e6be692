/*
 * Walks a canvas' object tree depth first, and uses that one walk both to build the list of things
 * to draw and to find what lies under a point. Space, clip, alpha and raycast permission travel in
 * a state passed by value, so what an object adds reaches its descendants but not its siblings.
 * Both uses run the layout first, because the walk works out rectangles from the transforms as it
 * goes. Live canvases register themselves on construction, and a scene's active ones are picked
 * from that list.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/Scene.h"
#include "platform/SceneRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace rw::platform {

namespace {

// What an object inherits from its ancestors while the tree is walked.
struct WalkState {
    RectSpace space;
    Rect clip;
    float alpha = 1;
    bool raycasts = true;
};

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void ApplyGroups(const GameObject& object, WalkState& state) {
    for (const auto& c : object.components()) {
        if (&GameObject::TypeOf(*c) != &typeid(CanvasGroup)) continue;  // a final type: compared by address
        const auto* group = static_cast<const CanvasGroup*>(c.get());
        if (!group->enabled() || group->IsDestroyed()) continue;
        state.alpha *= group->alpha;
        state.raycasts = state.raycasts && group->blocksRaycasts;
    }
}

template <typename Visit>
void Walk(GameObject& object, WalkState state, const Visit& visit);

// The object's graphics, then its children; the object's own frame is already in state.
template <typename Visit>
void WalkBody(GameObject& object, WalkState state, const Visit& visit) {
    ApplyGroups(object, state);
    for (const auto& c : object.components()) {
        if (!c->IsGraphic()) continue;
        auto* graphic = static_cast<Graphic*>(c.get());
        if (graphic->enabled() && !graphic->IsDestroyed()) visit(*graphic, state);
    }
    // Comes after the object's own graphics were visited, so the viewport clips the children and
    // not the scroll object itself. Nested scroll views can only narrow the clip, as each
    // intersects with the inherited one.
    if (const auto* scroll = object.GetComponent<ScrollRect>(); scroll && scroll->enabled()) {
        if (scroll->ViewportTransform()) state.clip = Rect::Intersect(state.clip, scroll->GetViewportRect());
    }
    for (Transform* child : object.transform().children()) {
        GameObject& o = *child->gameObject();
        // A nested canvas is walked on its own, by its sortingOrder.
        if (o.activeSelf() && !o.IsDestroyed() && !o.GetComponent<Canvas>()) Walk(o, state, visit);
    }
}

template <typename Visit>
void Walk(GameObject& object, WalkState state, const Visit& visit) {
    // An object without a RectTransform hands its parent's space on unchanged.
    if (const auto* rect = object.GetComponent<RectTransform>()) state.space = rect->SpaceIn(state.space);
    WalkBody(object, state, visit);
}

// Visits every enabled graphic of the canvas' tree in draw order.
template <typename Visit>
void WalkCanvas(const Canvas& canvas, const Visit& visit) {
    GameObject& root = *canvas.gameObject();
    if (!root.activeInHierarchy()) return;
    WalkState state;
    state.space = {{0, 0}, {1, 1}, canvas.referenceResolution};
    state.clip = canvas.GetRect();
    // A nested canvas starts its own walk, so the groups above it are gathered here. Starting at
    // the parent leaves the root's own groups to WalkBody: with 0.5 above and 0.5 on the root the
    // alpha is 0.25, where starting at the root would give 0.125.
    if (GameObject* parent = root.parent()) {
        state.alpha = CanvasGroup::EffectiveAlpha(*parent);
        state.raycasts = CanvasGroup::AllowsRaycasts(*parent);
    }
    WalkBody(root, state, visit);
}

// Text is judged by its content and the inherited alpha, not by its own colour. An image with a
// transparent fill still counts when its outline has both width and opacity.
bool IsVisible(const DrawItem& item) {
    if (item.multiply.a <= 0 || Rect::Intersect(item.rect, item.clip).IsEmpty()) return false;
    if (item.text) return !item.text->text.empty();
    const bool outlined = item.image->outlineWidth > 0 && item.image->outlineColor.a > 0;
    return item.color.a > 0 || outlined;
}

}  // namespace

void Canvas::UpdateLayout() {
    if (gameObject()->activeInHierarchy()) LayoutRebuilder::Rebuild(*gameObject());
}

void Canvas::CollectDrawList(std::vector<DrawItem>& out) {
    UpdateLayout();
    WalkCanvas(*this, [&](const Graphic& graphic, const WalkState& state) {
        DrawItem item;
        item.image = dynamic_cast<const Image*>(&graphic);
        item.text = item.image ? nullptr : dynamic_cast<const Text*>(&graphic);
        if (!item.image && !item.text) return;
        item.rect = state.space.WorldRect();
        item.clip = state.clip;
        item.scale = state.space.scale;
        // A tint alpha of 0.5 under a group alpha of 0.5 gives 0.25 here; a graphic whose own
        // alpha is 0.8 then ends up with 0.2 in item.color.
        item.multiply = graphic.tint.WithAlpha(graphic.tint.a * state.alpha);
        item.color = Multiply(graphic.color, item.multiply);
        item.sortingOrder = sortingOrder;
        if (IsVisible(item)) out.push_back(item);
    });
}

Graphic* Canvas::Raycast(Vector2 canvasPoint) {
    UpdateLayout();
    Graphic* top = nullptr;
    WalkCanvas(*this, [&](Graphic& graphic, const WalkState& state) {
        if (!graphic.raycastTarget || !state.raycasts || !state.clip.Contains(canvasPoint)) return;
        // Later visits lie on top, so the last match wins and the walk cannot stop at the first.
        // Alpha plays no part: a fully faded graphic can still take the hit.
        if (state.space.WorldRect().Contains(canvasPoint)) top = &graphic;
    });
    return top;
}

namespace {
// Every canvas in creation order. Taps and draws ask for the canvases many times a frame; a search of the
// scene's components would cost more than the battle.
std::vector<Canvas*>& LiveCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

Canvas::Canvas() { LiveCanvases().push_back(this); }

Canvas::~Canvas() { std::erase(LiveCanvases(), this); }

void Canvas::SortedCanvases(const Scene& scene, std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : LiveCanvases()) {
        if (c->scene() == &scene && !c->IsDestroyed() && c->enabled() && c->gameObject()->activeInHierarchy()) {
            InsertInDrawOrder(out, c);
        }
    }
}

void Canvas::CollectSceneDrawList(const Scene& scene, std::vector<DrawItem>& out) {
    static thread_local std::vector<Canvas*> canvases;
    SortedCanvases(scene, canvases);
    for (Canvas* canvas : canvases) canvas->CollectDrawList(out);
}

}  // namespace rw::platform
