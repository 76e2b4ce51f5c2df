/*
 * Builds the object of a list row, with an animator that rests in "Still" until
 * TargetWord::ShakeWord sets the "Shake" trigger.
 */
#include "puzzle/board/target_word.h"
#include "ui/theme/effects.h"

namespace quenzel {

TargetWord& BuildTargetWord(SceneObject& parent) {
    SceneObject& object = parent.AddChild("Word");
    object.pivot = Anchor::Top;
    auto& row = object.Add<TargetWord>();

    Clip shake(0.4f);
    row.animator = object.Add<Animator>();
    row.animator->AddState("Still");
    row.animator->AddState("Shake", theme::Shake(shake, object, 0, 40)).On("Shake");
    return row;
}

}  // namespace quenzel
