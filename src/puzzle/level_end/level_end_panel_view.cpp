/*
 * Builds the hidden panel that follows a solved puzzle and adds its animations to the puzzle
 * screen's animator. One entrance clip brings in the chest, title, caption and button; the food
 * bar, gem bar, brain level card and exit each get a layer and a trigger of their own.
 * LevelEndPanel::RevealRewards fires the triggers of the two bars and then waits by its own
 * constants, so clip lengths here and waits there must be kept in step.
 */
#include "progression/daily/brain_level_up_overlay.h"
#include "puzzle/flights.h"
#include "puzzle/level_end/level_end_panel.h"
#include "puzzle/puzzle_scene.h"
#include "puzzle/screen_sounds.h"
#include "ui/theme/theme.h"

namespace quenzel {
namespace {

using theme::Role;

constexpr float EntranceSeconds = 0.95f;
constexpr float ChestOpensAt = 0.8f;

// A bundle of references for the caller to wire up. The objects themselves belong to the scene, so
// they outlast it.
struct Meter {
    SceneObject& object;
    Image& icon;
    theme::Bar bar;
};

/// A bar with a picture on its left end, hidden at first.
Meter AddMeter(SceneObject& parent, std::string picture, Role role, float y) {
    SceneObject& object = parent.AddChild("Meter").At(Anchor::Center, {50, y}).SetActive(false);
    const theme::Bar bar = theme::ProgressBar(object, {760, 104}, role, theme::Ground::Water);
    Image& icon = theme::Icon(object, std::move(picture), 190);
    icon.Object().At(Anchor::Center, {-420, 10});
    return {object, icon, bar};
}

void AddFoodBar(Animator& animator, SceneObject& parent) {
    const Meter meter = AddMeter(parent, "icons/food", Role::Reward, -470);
    meter.bar.text.text = Tr("FishFood");
    auto& progress = meter.object.Add<AnimatedProgressBar>();
    progress.PBController = meter.bar.controller;
    progress.Init(0, 1, 1);

    // As long as FoodBarSeconds, which RevealRewards waits after the trigger. The bar stays empty
    // for 0.2 s and is full at 0.9 s, when the picture wiggles.
    Clip fill(1.5f);
    theme::PopIn(fill, meter.object)
        .Show(0, meter.object)
        .Event(0, PlaySoundProgressBar)
        .Field(progress, progress.AnimationProgress, {{0.2f, 0}, {0.9f, 1}});
    animator.NewLayer().AddState("NoFoodBar");
    animator.AddState("FoodBar", theme::Wiggle(fill, meter.icon.Object(), 0.9f)).On("ShowFoodBar");
}

void AddTokenBar(LevelEndPanel& panel, Animator& animator) {
    const Meter meter = AddMeter(panel.Object(), theme::CurrencyPicture(CurrencyType::Gem), Role::Premium, -650);
    panel.TokenProgressBarContainer = meter.object;
    panel.TokenIcon = meter.icon;
    panel.TokenProgress = meter.bar.text;
    panel.TokenProgressBar = meter.object.Add<AnimatedProgressBar>();
    // No numbers are set here: ShowTokenCount does that just before RevealGems sends the trigger.
    panel.TokenProgressBar->PBController = meter.bar.controller;

    Clip appear(theme::PopSeconds);
    theme::PopIn(appear, meter.object).Show(0, meter.object).Event(0, PlaySoundProgressBar);
    animator.NewLayer().AddState("NoTokenBar");
    animator.AddState("TokenBar", appear).On("ShowFishTokenBar");
}

/// A chest that drops in, rattles and bursts open.
void AddChest(SceneObject& parent, Clip& entrance, SceneObject& lootButton) {
    constexpr float Size = 520;
    SceneObject& spot = parent.AddChild("Chest").At(Anchor::Center, {0, 260});
    SceneObject& light = theme::Radiance(spot, 1050).Object();
    SceneObject& closed = theme::Icon(spot, "icons/chest", Size).Object();
    SceneObject& open = theme::Icon(spot, "icons/chest_open", Size).Object().SetActive(false);
    ParticleSystem& sparkles = theme::SparkleBurst(spot, 460, 22);

    // The closed chest pops in at 0.1 s and rattles from 0.4 to 0.8 s. At ChestOpensAt the open
    // one replaces it, a little too large, and shrinks to size by the end of the entrance. The
    // event at 0 moves the loot button onto the chest, since LevelEndPanel starts its flights from
    // that button. It holds references to both objects, so they must live as long as the clip.
    theme::PopIn(entrance, closed, 0.1f, 0.2f)
        .Event(0.1f, PlaySoundBookElementsAnimate)
        .Angle(closed, {{0.4f, 0}, {0.5f, -8}, {0.6f, 8}, {0.7f, -8}, {ChestOpensAt, 0}})
        .Hide(ChestOpensAt, closed)
        .Show(ChestOpensAt, open)
        .Event(ChestOpensAt, PlaySoundBookAnimate)
        .Scale(open, {{ChestOpensAt, 1.22f}, {EntranceSeconds, 1}})
        .Scale(light, {{0.1f, 0}, {0.4f, 0.6f}, {ChestOpensAt, 0.6f}, {EntranceSeconds, 1, Ease::Out}})
        .Event(ChestOpensAt, {sparkles, &ParticleSystem::Play})
        .Event(0, {spot, [&spot, &lootButton] { lootButton.SetWorldPosition(PlaceOf(spot)); }});
}

/// The state for a new brain level, whose card covers the rewards.
void AddBrainLevelUp(Animator& animator, SceneObject& parent) {
    const StackStyle column{.padding = Insets::All(70), .stretches = true, .fitsLength = true};
    SceneObject& card = theme::Panel(AddColumn(parent, "BrainLevel", column).SetWidth(1240)).SetActive(false);
    BrainLevelUpOverlay& brain = BuildBrainLevelUpOverlay(card);

    // The events share their times with the movements they go with: number at 1.2 s, name at 1.6
    // s, reward at 2 s. Moving one means moving the other.
    Clip clip(2.4f);
    theme::PopIn(clip, card).Show(0, card).Event(0.4f, {brain, &BrainLevelUpOverlay::StartTickUp});
    theme::Bump(clip, brain.NewLevelNumber->Object(), 1.2f, 1.5f).Event(1.2f, BrainLevelNumberChanged);
    theme::Bump(clip, brain.NewLevelName->Object(), 1.6f).Event(1.6f, BrainTitleChanged);
    theme::PopIn(clip, *brain.RewardRow, 2).Event(2, BrainRewardShown);
    animator.NewLayer().AddState("SameBrainLevel");
    animator.AddState("BrainLevelUp", clip).On("BrainLevelUp");
}

}  // namespace

LevelEndPanel& BuildLevelEndPanel(SceneObject& parent, PuzzleScene& scene, SceneObject& lootButton) {
    // Stays inactive until the entrance clip shows it at 0 s. The MatchOver state has no clip, so
    // it leaves the panel hidden.
    SceneObject& root = parent.AddChild("LevelEnd").Fill().SetActive(false);
    auto& panel = root.Add<LevelEndPanel>();
    Animator& animator = *scene.animator;
    panel.screenAnimator = animator;
    panel.ShadowLootButton = lootButton;

    Clip entrance(EntranceSeconds);
    AddChest(root, entrance, lootButton);
    panel.cellParent = AddRow(root, "Rewards", {.spacing = 50}).SetSize({1360, 320}).At(Anchor::Center, {0, -200});

    panel.CompleteText = theme::Label(root, Tr("Solved"), theme::WaterText(220, theme::Gold, Color::Hex(0x9a4a06)));
    SceneObject& title = panel.CompleteText->Object().At(Anchor::Center, {0, 900});
    panel.caption = theme::Label(root, "", theme::WaterText(84));
    SceneObject& caption = panel.caption->Object().At(Anchor::Center, {0, 700});

    auto& go = theme::PrimaryButton(root, "Continue", Tr("Continue"));
    go.OnClick(scene, &PuzzleScene::OnCompleteButton).Object().At(Anchor::Center, {0, -900});

    // These steps must be added before the clip is copied below, as the copy takes what it holds
    // at that moment.
    theme::PopIn(entrance, title, 0, 0.2f).Angle(title, {{0, -12}, {0.3f, 3}, {0.55f, 0}});
    theme::SlideIn(entrance, caption, {0, -80}, 0.15f);
    theme::PopIn(entrance, go.Object(), 0.3f)
        .Show(0, root)
        .Event(0, PlaySoundSuperlative)
        .Event(0, {theme::Confetti(root), &ParticleSystem::Play});

    // A match ends in an overlay of its own; every other end brings the panel in, and the screen decides what follows.
    Clip shown = entrance;
    shown.Event(EntranceSeconds, {scene, &PuzzleScene::OnLevelEndShown});
    // Both states lead from "Cleared", and IsMatch picks one. They have to be added before the
    // calls below, which open new layers for the states that follow.
    animator.AddState("MatchOver").When("IsMatch", true, {"Cleared"});
    animator.AddState("PanelIn", shown).When("IsMatch", false, {"Cleared"});

    AddFoodBar(animator, root);
    AddTokenBar(panel, animator);
    AddBrainLevelUp(animator, root);

    Clip leave(theme::LeaveSeconds);
    animator.NewLayer().AddState("InFront");
    // The panel is hidden at the last moment of the clip, so that the pop-out can be seen.
    animator.AddState("Aside", theme::PopOut(leave, root).Hide(theme::LeaveSeconds, root)).On("StepAside");
    return panel;
}

}  // namespace quenzel
