#pragma once

#include <string>

#include "engine/scene/component.h"

namespace quenzel {

enum class CaseModification { ForceUpperCase, ForceLowerCase };
enum class Truncation { Truncate, Elipses };

/// Forces the case and the length of whatever is written into the text on its object.
class ModifyText : public Component {
public:
    void Start() override { LateUpdate(); }
    void LateUpdate() override;
    std::string DoModification(std::string input) const;

    bool caseModificationEnabled = false;
    CaseModification caseModification = CaseModification::ForceUpperCase;
    bool truncationEnabled = false;
    Truncation truncation = Truncation::Truncate;
    /// In characters, the ellipsis included.
    int maxLength = 1;

private:
    std::string lastValue;
};

}  // namespace quenzel
