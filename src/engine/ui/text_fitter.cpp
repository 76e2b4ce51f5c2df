/*
 * Rounds the text's preferred size up to whole units, caps it at maxLength, and applies just one
 * axis.
 */
#include "engine/ui/text_fitter.h"

#include "engine/ui/text.h"

namespace quenzel {

void TextFitter::Arrange() {
    const Text& text = Object().Get<Text>();
    const Vec2 size = glm::min(glm::ceil(text.PreferredSize()), maxLength);
    if (text.style.wraps) {
        Object().SetHeight(size.y);
    } else {
        Object().SetWidth(size.x);
    }
}

}  // namespace quenzel
