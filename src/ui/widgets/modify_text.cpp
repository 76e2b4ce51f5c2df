/*
 * Rewrites the text on its object in the late update, and only when it differs from the last
 * result written here.
 */
#include "ui/widgets/modify_text.h"

#include "base/text.h"
#include "engine/ui/text.h"

namespace quenzel {

void ModifyText::LateUpdate() {
    Text* textObject = Object().Find<Text>();
    if (textObject && textObject->text != lastValue) textObject->text = lastValue = DoModification(textObject->text);
}

std::string ModifyText::DoModification(std::string input) const {
    if (caseModificationEnabled)
        input = caseModification == CaseModification::ForceUpperCase ? ToUpper(input) : ToLower(input);
    if (!truncationEnabled) return input;

    const bool withEllipsis = truncation == Truncation::Elipses;
    // One place is kept for the ellipsis: with a `maxLength` of 4, "HELLO" becomes "HEL…".
    const std::string kept(FirstCharacters(input, withEllipsis ? maxLength - 1 : maxLength));
    return withEllipsis && kept != input ? kept + "…" : kept;
}

}  // namespace quenzel
