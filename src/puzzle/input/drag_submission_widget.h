#pragma once

#include "engine/input/pointer.h"
#include "engine/ui/image.h"
#include "engine/ui/line.h"
#include "puzzle/input/draggable_letter.h"
#include "puzzle/input/submission_widget.h"

namespace quenzel {

struct OpponentInfo;

/// How the wheel looks with one number of tiles.
struct DragLayoutConfig {
    std::string BackgroundImage;
    /// From the wheel's centre.
    std::vector<Vec2> position;
    float scale = 1;
    /// A tile takes touches within its own radius times this.
    float TouchTargetMultipler = 1;
};

/// The letter wheel: a path dragged across its tiles is submitted on letting go. A match's opponent plays it through
/// the same pointer operations as a finger.
class DragSubmissionWidget : public SubmissionWidget, public PressHandler, public DragHandler {
public:
    using Tiles = std::vector<Ref<DraggableLetter>>;

    static constexpr float Diameter = 880;

    void Init(Ref<PuzzleScene> board) override;
    void SetLetters(const std::vector<std::string>& letters) override;
    /// With three tiles or more, the order always changes.
    void OnShuffle();

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override { OnEndDrag(pointer); }
    void OnBeginDrag(const PointerEvent& pointer) override { OnDrag(pointer); }
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

    /// In the order of their places.
    const Tiles& AllLetters() const { return allLetters; }
    /// Empty for a word that the tiles cannot spell.
    Tiles GetLettersForWord(std::string_view word) const;

    // The opponent

    void DisableAllBut(const DraggableLetter& letter);
    void EnableAllLetters() { unselectableLetters.clear(); }
    void SetOpponent(const OpponentInfo& info);
    /// Whether the portrait follows the pointer.
    void SetShowOpponent(bool show);

    Ref<SceneObject> tileParent;
    Ref<Line> PathLine;
    Ref<Image> DragBackground, opponentImage;
    /// By the number of tiles.
    std::vector<DragLayoutConfig> DragLayoutConfigs;
    float TouchTargetMultiplier = 1;

private:
    void PlaceLetters();
    void AnimateMoveLetters();
    DraggableLetter* TileAt(Vec2 point) const;
    void Touch(DraggableLetter& tile);
    void ClearSelection();
    void UpdateLines(const PointerEvent& pointer);

    std::string selectedWord;
    Tiles selectedLetters, allLetters, unselectableLetters;
    bool isDragging = false;
    bool showOpponent = false;
};

DragSubmissionWidget& BuildDragSubmissionWidget(SceneObject& parent);

}  // namespace quenzel
