/*
 * Picks a random praise, remembers its index in `UXState` and triggers the banner's animation.
 */
#include "ui/widgets/feel_good_message.h"

#include "state/design/design_information.h"
#include "state/helpers/orv_utils.h"
#include "state/ux_state.h"

namespace quenzel {

void FeelGoodMessage::Show() {
    const auto& texts = DesignInformation::Instance->FeelGoodMessageTexts;
    if (FeelGoodActive || texts.empty()) return;
    FeelGoodActive = true;

    int& last = UXState::Instance->LastMessageIndex;
    int index = 0;
    // Draws again on a repeat; a single text may repeat, or the loop would never end.
    do {
        index = RandomInt(0, Count(texts));
    } while (index == last && texts.size() > 1);
    last = index;

    text->text = texts[index];
    OrvUtils::SetAnimatorTrigger(animator, "ShowMessage");
}

}  // namespace quenzel
