#pragma once
#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/ui/Rect.h"

// Coordinates of the UI
// ---------------------
// * Every canvas is 1080 x 1920 reference pixels (portrait). The front end fits it into the window
//   with letterboxing, writes the window-pixels-per-reference-pixel ratio into Canvas::scaleFactor
//   and passes pointer positions already converted to canvas pixels.
// * Origin top-left, x to the right, y DOWN. Rect::x/y is a rectangle's top-left corner.
// * RectTransform: anchorMin/anchorMax/pivot are fractions in [0, 1] of the parent rectangle, with
//   (0, 0) its top-left and (1, 1) its bottom-right corner. The anchor reference point is the point
//   between the anchor corners given by the pivot; anchoredPosition is the pivot's offset from it
//   (+y moves down); sizeDelta is the size beyond the anchors' span, so with equal anchors it is the
//   size itself. The object's Transform::localScale() scales the rectangle about its pivot and is
//   inherited by children (pop-up scale animations); position and rotation of the Transform are not
//   used by the UI.
// * An object with a Canvas is the root of its tree: its rectangle is the full reference canvas.
//   A Canvas inside another one starts its own tree and draws by its own sortingOrder.
// * Draw order: canvases by ascending sortingOrder (equal orders in creation order); inside a
//   canvas depth first, an object's graphics before its children, children in sibling order. Later
//   draws on top; hit testing walks the same order backwards.

namespace rw::platform {

class Graphic;
class Image;
class Scene;
class Text;

// One visible graphic, ready to draw.
struct DrawItem {
    const Image* image = nullptr;  // exactly one of image and text is set
    const Text* text = nullptr;
    Rect rect;                 // world rectangle in canvas pixels, scaled
    Rect clip;                 // draw only inside; the canvas rectangle when nothing clips
    Vector2 scale{1, 1};       // accumulated localScale, for font sizes, radii and outline widths
    Color multiply;            // tint x CanvasGroup alpha; multiply every colour of the graphic by it
    Color color;               // the graphic's own colour already multiplied
    int32_t sortingOrder = 0;  // of the canvas the item belongs to
};

// The root of a UI tree.
class Canvas final : public Component {
public:
    static constexpr Vector2 defaultReferenceResolution{1080, 1920};

    Canvas();
    ~Canvas() override;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int32_t sortingOrder = 0;
    Vector2 referenceResolution = defaultReferenceResolution;
    float scaleFactor = 1;  // window pixels per canvas pixel; set by the front end, not used headless

    Rect GetRect() const { return {0, 0, referenceResolution.x, referenceResolution.y}; }

    // Runs the layout groups and size fitters of this canvas' tree.
    void UpdateLayout();
    // Lays out, then appends every visible Image and Text of this canvas in draw order.
    void CollectDrawList(std::vector<DrawItem>& out);
    // Lays out, then returns the topmost raycast target under the point, or nullptr. Skips inactive objects, disabled
    // graphics, graphics without raycastTarget, anything under a CanvasGroup that does not block
    // raycasts, and anything clipped away by a scroll view's viewport.
    Graphic* Raycast(Vector2 canvasPoint);

    // Active canvases of the scene, in draw order (bottom first), into `out` (whose room is reused).
    static void SortedCanvases(const Scene& scene, std::vector<Canvas*>& out);
    // The draw lists of all canvases of the scene, in draw order.
    static void CollectSceneDrawList(const Scene& scene, std::vector<DrawItem>& out);

protected:
    void LateUpdate() override { UpdateLayout(); }
};

}  // namespace rw::platform
