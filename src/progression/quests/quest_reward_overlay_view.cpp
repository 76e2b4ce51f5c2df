/*
 * Builds the dialog that QuestRewardOverlay fills: icon, title, full bar, two alternative reward
 * rows and a collect button. The texts start out empty and are set when the overlay is shown.
 */
#include "progression/quests/quest_reward_overlay.h"
#include "ui/theme/theme.h"

namespace quenzel {

QuestRewardOverlay& BuildQuestRewardOverlay(SceneObject& parent) {
    auto [overlay, body] = theme::Dialog<QuestRewardOverlay>(parent, Tr("QuestComplete"),
                                                             {.closable = false, .titleRole = theme::Role::Reward});
    // This star remains for a quest that names no icon of its own.
    overlay.QuestIcon = theme::Showcase(body, 380, "icons/star").picture;
    overlay.QuestTitle = theme::Heading(body, "");
    const theme::Bar bar = theme::ProgressBar(body, {720, 84});
    // The bar is filled once here, since the overlay presents a finished quest; Show changes only
    // its text.
    bar.controller.SetFill(1);
    theme::Icon(bar.object, "icons/tick", 130).Object().At(Anchor::Right);
    overlay.QuestProgress = bar.text;

    // The items row and the reef row are alternatives: ShowRewards activates one of them at most.
    SceneObject& items = theme::Row(body, 340, 60);
    theme::Well(items);
    overlay.RewardItemsEarnedContainer = theme::PopsIn(items, 0.25f);
    SceneObject& reef = theme::Row(body, 280);
    theme::Well(reef);
    theme::Pulse(theme::Icon(reef, "icons/happiness", 190).Object());
    overlay.RewardReefText = theme::TextBox(reef, "", theme::BodyText(), {780, 240});
    overlay.RewardReefContainer = theme::PopsIn(reef, 0.25f);

    // The dialog is built as not closable, so this button is its way out. It starts the closing
    // animation instead of calling OnClose directly.
    theme::PrimaryButton(body, "Collect", Tr("Collect")).OnClick(overlay, &FTUEOverlay::PlayCloseAnim);
    overlay.Animator->State("Intro")
        .clip.Sound(0.1f, "Fanfare")
        .Event(0.1f, {theme::Confetti(overlay.Object()), &ParticleSystem::Play});
    overlay.SoundOnClose = "ItemEarned";
    return overlay;
}

}  // namespace quenzel
