/*
 * Holds a tile's letter and selected state, and swings it round the wheel when its place changes.
 * MoveToDestination stops a running move before it starts another, and Move ends in Arrive, which
 * puts the tile exactly on DestPosition; a hidden tile goes there at once.
 */
#include "puzzle/input/draggable_letter.h"

#include "base/random.h"
#include "engine/clock.h"

namespace quenzel {

void DraggableLetter::Init() {
    SetSelected(false);
    SetLetter("");
}

void DraggableLetter::SetLetter(std::string newLetter) {
    letter = std::move(newLetter);
    for (const auto& text : LetterTexts) text->text = letter;
}

void DraggableLetter::SetSelected(bool selected) {
    isSelected = selected;
    defaultState->SetActive(!selected);
    selectedState->SetActive(selected);
}

void DraggableLetter::MoveToDestination(Vec2 dest) {
    DestPosition = dest;
    StopRoutines();
    Object().IsActiveInScene() ? void(Run(Move())) : Arrive();
}

void DraggableLetter::OnDisable() {
    if (IsAnimating) Arrive();
}

Routine DraggableLetter::Move() {
    IsAnimating = true;
    const Vec2 start = Object().LocalPosition();
    const float startAngle = std::atan2(start.y, start.x);
    float endAngle = std::atan2(DestPosition.y, DestPosition.x);
    // The end angle has to lie below the start for a clockwise swing: from 0 to 90 degrees, the
    // end becomes -270.
    if (endAngle >= startAngle) endAngle -= 2 * Pi;
    const float bulge = RandomFloat(0.5f, 1.2f);

    for (float t = 0; t < ShuffleDuration; t += FrameTime()) {
        const float progress = t / ShuffleDuration;
        const float angle = Lerp(startAngle, endAngle, progress);
        // 4p(1 - p) is 0 at both ends and 1 halfway, so the random bulge bends the path in or out
        // without moving its ends.
        const float swing = Lerp(1.0f, bulge, 4 * progress * (1 - progress));
        const float radius = Lerp(glm::length(start), glm::length(DestPosition), progress) * swing;
        Object().SetLocalPosition(Vec2(std::cos(angle), std::sin(angle)) * radius);
        co_await EndOfFrame();
    }
    Arrive();
}

void DraggableLetter::Arrive() {
    Object().SetLocalPosition(DestPosition);
    IsAnimating = false;
}

}  // namespace quenzel
