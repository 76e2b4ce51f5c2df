#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"

namespace quenzel {

/// A tile of the letter wheel.
class DraggableLetter : public Component {
public:
    static constexpr float ShuffleDuration = 0.33f;

    void Init();
    const std::string& Letter() const { return letter; }
    void SetLetter(std::string newLetter);
    bool IsSelected() const { return isSelected; }
    void SetSelected(bool selected);

    /// Swings clockwise about the wheel's centre: a whole turn, if it is there already.
    void MoveToDestination(Vec2 dest);
    /// Being hidden cuts a move short.
    void OnDisable() override;

    std::vector<Ref<Text>> LetterTexts;
    Ref<SceneObject> defaultState, selectedState;
    bool IsAnimating = false;
    Vec2 DestPosition{0};

private:
    Routine Move();
    void Arrive();

    std::string letter;
    bool isSelected = false;
};

DraggableLetter& BuildDraggableLetter(SceneObject& parent);

}  // namespace quenzel
