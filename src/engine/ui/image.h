#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"

namespace quenzel {

class Material;

/// The largest rectangle of the given shape that fits in the middle of another.
Rect FitInside(Rect rect, Vec2 shape);

/// A picture, named by its id: "icons/coin" is `pictures/icons/coin.png` among the assets.
class Image : public Graphic {
public:
    enum class Mode {
        /// As large as fits the rectangle with its shape kept.
        Fit,
        Stretch,
        /// Nine-slice: the `border` keeps its size and the rest stretches.
        Sliced,
        /// Stretched, showing only `fillAmount` of itself.
        Filled,
    };
    enum class FillMethod { Horizontal, Vertical, Radial };

    explicit Image(std::string picture = {}, Mode mode = Mode::Fit) : picture(std::move(picture)), mode(mode) {}

    void Paint(Painter& painter, Rect rect) const override;

    /// Empty for none. An id that names no picture is logged once and draws nothing.
    std::string picture;
    Mode mode;
    /// In the picture's pixels, drawn one unit each.
    Insets border;
    /// From the left, from the bottom, or clockwise from the top.
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    /// Above 0, the picture's corners are rounded off by this radius.
    float cornerRadius = 0;
    /// Draws in place of the standard UI shader when set.
    std::shared_ptr<Material> material;
};

}  // namespace quenzel
