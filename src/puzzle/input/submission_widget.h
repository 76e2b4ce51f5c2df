#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace quenzel {

class PuzzleScene;

/// A way to form words from the puzzle's letters. It tells the screen of every change of the selection, and of every
/// finished word.
class SubmissionWidget : public Component {
public:
    virtual void Init(Ref<PuzzleScene> board) { Board = std::move(board); }
    virtual void SetLetters(const std::vector<std::string>& /*letters*/) {}

    Ref<PuzzleScene> Board;
};

}  // namespace quenzel
