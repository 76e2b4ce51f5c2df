#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/text.h"

namespace quenzel {

/// The banner that praises a word.
class FeelGoodMessage : public Component {
public:
    /// Shows a text other than the last. It is ignored until the banner has gone again.
    void Show();
    void OnMessageHidden() { FeelGoodActive = false; }

    Ref<Text> text;
    Ref<Animator> animator;
    bool FeelGoodActive = false;
};

FeelGoodMessage& BuildFeelGoodMessage(SceneObject& parent);

}  // namespace quenzel
