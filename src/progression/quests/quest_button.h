#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace quenzel {

class Animator;
class LimitedTimeFormatter;
class MenuScreen;
class ObjectiveProgress;
class ObjectiveProgressWidget;
class Text;
struct Objective;

/// The main menu's card for one quest slot. A tap describes the quest, or collects it once it is accomplished.
class QuestButton : public Component {
public:
    static constexpr float CooldownHeight = 300;
    /// The height of the progress view is the frame's and that of its rows.
    static constexpr float FrameHeight = 180, RowHeight = 210;

    void Init(ObjectiveProgress& prog);
    void Update() override;
    void OnTap();
    /// Plays the progress that the player has not seen yet.
    void DoAnimateProgress();
    /// Closes the description.
    void HideOverlay();
    Routine UpdatePopupLayout();
    /// A slot may hold a finished quest and still cool down, after the clock was put back.
    bool IsCoolingDown() const;

    Ref<MenuScreen> Parent;
    Ref<SceneObject> CooldownState, ActiveState, NewBanner;
    Ref<LimitedTimeFormatter> CooldownText;
    Ref<ObjectiveProgressWidget> DefaultProgressWidget;
    Ref<Text> Title;
    Ref<Animator> CompleteAnimator;
    Ref<SceneObject> descriptionPopup;
    Ref<Text> descriptionTitle, description;
    std::string defaultIcon;
    bool NeedsAnimateProgress = false;

private:
    void SetupCooldown();
    void SetupProgress(const Objective& objective);
    void Collect();
    void Describe(const Objective& objective);
    void ShowPopup(std::string title, std::string text);

    Ref<ObjectiveProgress> progress;
    std::vector<Ref<ObjectiveProgressWidget>> allFishWidgets;
    bool popupShown = false;
};

/// Its description opens to the right.
QuestButton& BuildQuestButton(SceneObject& parent, std::string name);

}  // namespace quenzel
