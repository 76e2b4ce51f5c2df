#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "ui/root/orv_window.h"

namespace quenzel {

class ScrollView;
class Text;

/// A row of the puzzle list.
class MainMenuPuzzleItem : public Component {
public:
    void Init(Action select, std::string title);
    void SetIsComplete(bool complete) { Checkmark->SetActive(complete); }
    void OnPress() { OnSelect(); }

    Ref<Text> Title;
    Ref<SceneObject> Checkmark;

private:
    Action OnSelect;
};

/// The developer's screen from which any level can be opened, and the saved game deleted.
class DebugPuzzlesList : public OrvWindow {
public:
    void Awake() override;
    /// Shows only the rows in view, since there are far too many to lay out and draw.
    void Update() override;
    void Init();
    void UpdateIsComplete();
    void OnRandomBoard();
    void ResetProgress();
    void OnBack();

    static constexpr float RowPitch = 160;

    Ref<ScrollView> list;

private:
    std::vector<Ref<MainMenuPuzzleItem>> AllItems;
};

MainMenuPuzzleItem& BuildMainMenuPuzzleItem(SceneObject& parent, int index);
DebugPuzzlesList& BuildDebugPuzzlesList(SceneObject& root);

}  // namespace quenzel
