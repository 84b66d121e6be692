#pragma once
#include "platform/Component.h"

namespace rw::platform {

// Sizes its own rectangle to the preferred size of its layout group or LayoutElement (scroll
// content that grows with its rows). Applied in Canvas::UpdateLayout before the group places the
// children. With neither there is nothing to fit to and the rectangle is left alone.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize, MinSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Apply();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rw::platform
