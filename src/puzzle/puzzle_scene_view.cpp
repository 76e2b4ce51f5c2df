/*
 * Builds the puzzle screen: it creates the objects, stores them in PuzzleScene and connects
 * buttons and animations to the scene's methods. BuildPuzzleScene calls the helpers in an order
 * that matters, because later ones use what earlier ones stored: the wheel comes before the
 * shuffle button and the match header, and the animations come after the objects they move. Parts
 * hands those objects from one helper to the next. Afterwards the scene drives the animator
 * through trigger names such as DupeWord, BonusWord and RevealCoins, which must match the names
 * registered here.
 */
#include "engine/ui/hit_test.h"
#include "puzzle/board/puzzle_board.h"
#include "puzzle/hints/hint_button.h"
#include "puzzle/input/drag_submission_widget.h"
#include "puzzle/level_end/level_end_panel.h"
#include "puzzle/panels/dictionary_panel.h"
#include "puzzle/panels/word_lists.h"
#include "puzzle/puzzle_scene.h"
#include "puzzle/screen_sounds.h"
#include "puzzle/turns/match_header.h"
#include "puzzle/turns/match_turns.h"
#include "puzzle/tutorials/first_level_guide.h"
#include "ui/theme/theme.h"
#include "ui/widgets/feel_good_message.h"

namespace quenzel {
namespace {

using theme::Role;

constexpr float HeaderHeight = 210;
// Measured from a top anchor, where y points up, so the line lies 114 below the top of the header.
constexpr float HeaderLine = -114;

// Heights above the bottom of the safe area.
constexpr float WheelCenter = 490;
constexpr float WordLine = 1036;
// Also the bottom inset of the board's space. A word pill is 150 high, so around WordLine it
// reaches 1036 + 75 = 1111 and stays below the board.
constexpr float ControlsHeight = 1130;
/// The first level's guide covers the wheel and the line where words show. Its board rises above the guide's popup,
/// which reaches this high with three lines, and makes room above for a word and, under it, a message.
constexpr float GuideBoardBottom = 1330;
// From the top of the safe area, to the middle of the word and of the message.
constexpr float GuideWordLine = HeaderHeight + 150, GuideMessageLine = GuideWordLine + 155;
// The word's middle is at 210 + 150 = 360, the message's at 360 + 155 = 515, and the board starts
// at 515 + 80 = 595.
constexpr float GuideBoardTop = GuideMessageLine + 80;
// Heights of the button rows, from top to bottom. The left column picks a row by number and the
// right one by the value of HintType, so the hint types used here must have values from 0 to 2.
constexpr float ButtonRows[] = {830, 510, 190};
/// From the side of the screen to the middle of a column of buttons.
constexpr float ButtonColumn = 136;

/// The parts of the screen that its animations move.
struct Parts {
    SceneObject& content;
    SceneObject& header;
    SceneObject& controls;
    // Empty until AddHeader and AddWheel fill them. The animation helpers and the level-end panel
    // dereference them, so they must come later.
    Ref<SceneObject> lootButton, dupeWord, invalidWord, freeCoins;
};

void AddHeader(PuzzleScene& scene, Parts& parts) {
    SceneObject& header = parts.header;
    scene.backBtn = theme::BackButton(header).OnClick(scene, &PuzzleScene::OnBackButton);

    SceneObject& loot = header.AddChild("Loot").SetSize(Vec2(140)).At(Anchor::TopLeft, {286, HeaderLine + 4});
    loot.Add<Image>("icons/chest");
    // The tap's own sound is cleared because ToggleLootList leads to a ToggleSwitch sound.
    theme::Tappable(loot).OnClick(scene, &PuzzleScene::ToggleLootList).sound.clear();
    parts.lootButton = loot;

    SceneObject& title = AddRow(header, "Title", {.spacing = 22}).SetSize({600, 130}).At(Anchor::Top, {0, HeaderLine});
    scene.SinglePlayerHeader = title;
    scene.PuzzleNamePart1 = theme::Label(title, Tr("LevelWord"), theme::WaterText(86));
    scene.PuzzleNamePart2 = theme::Label(title, "", theme::WaterText(86), 580);

    // 175 is half the counter's width of 350, which puts its right edge one Margin from the side
    // of the screen. The coin counter goes 140 below the gems.
    const Vec2 counterPlace{-theme::Margin - 175, HeaderLine};
    SceneObject& gems = theme::CurrencyCounter(header, "Gems", CurrencyType::Buck, 350, true).object;
    theme::Tappable(gems.At(Anchor::TopRight, counterPlace))
        .OnClick(scene, &PuzzleScene::OnCurrencyButton)
        .sound.clear();
    SceneObject& coins = theme::CurrencyCounter(header, "FreeCoins", CurrencyType::Coin, 350).object;
    // Hidden until the RevealCoins animation shows it.
    parts.freeCoins = coins.At(Anchor::TopRight, counterPlace - Vec2(0, 140)).SetActive(false);
}

void AddBoard(PuzzleScene& scene, SceneObject& parent) {
    // The insets run left, top, right, bottom. The board's component sits on this object, while
    // MatchBoard and the guide's objects below get none here and only mark out other areas and
    // places.
    SceneObject& space = parent.AddChild("Board").Fill({36, HeaderHeight + 10, 36, ControlsHeight});
    scene.WordsSpaceTransform = space;
    scene.PvPWordsSpaceReference = parent.AddChild("MatchBoard").Fill({36, 500, 36, 960});
    scene.board = space.Add<PuzzleBoard>();
    scene.board->WordsList = space.AddChild("Words");
    scene.GuideWordsSpaceReference = parent.AddChild("GuideBoard").Fill({36, GuideBoardTop, 36, GuideBoardBottom});
    // The guide's lines are measured downwards from the top, hence the minus signs.
    scene.GuideVerdictPlace = parent.AddChild("GuideVerdictPlace").At(Anchor::Top, {0, -GuideWordLine});
    scene.GuideMessagePlace = parent.AddChild("GuideMessagePlace").At(Anchor::Top, {0, -GuideMessageLine});
}

/// A raised pill as wide as its word, hidden at first.
theme::Labelled AddWordPill(SceneObject& parent, std::string name, Role role, std::string glyph = {}) {
    constexpr float Height = 150;
    SceneObject& pill =
        AddRow(parent, std::move(name), {.spacing = 14, .padding = {60, 0, 60, 13}, .fitsLength = true});
    // Every pill gets the same place, so a verdict has to hide the other one when it appears.
    theme::Raise(pill.SetHeight(Height).At(Anchor::Bottom, {0, WordLine}).SetActive(false), role, Height);
    if (!glyph.empty()) theme::Icon(pill, std::move(glyph), 72);
    return {pill, theme::Label(pill, "", theme::FaceText(role, 98), 800)};
}

void AddWheel(PuzzleScene& scene, Parts& parts) {
    SceneObject& container = parts.controls.AddChild("WheelContainer").At(Anchor::Bottom);
    scene.DragWordContainers.emplace_back(container);
    DragSubmissionWidget& wheel = BuildDragSubmissionWidget(container);
    wheel.Object().At(Anchor::Bottom, {0, WheelCenter});
    scene.SubmissionWidgets.emplace_back(wheel);
    // Needs scene.turns, so MatchTurns must be added to the scene before the wheel is built.
    scene.turns->TurnTintedImages.emplace_back(wheel.DragBackground);

    scene.feelGoodMessage = BuildFeelGoodMessage(container);
    scene.feelGoodMessage->Object().At(Anchor::Bottom, {0, WordLine + 10});

    const theme::Labelled dupe = AddWordPill(container, "DupeWord", Role::Reward, "glyphs/check");
    parts.dupeWord = scene.DupeWordBackground = dupe.object;
    scene.DupeWordText = dupe.text;
    const theme::Labelled invalid = AddWordPill(container, "InvalidWord", Role::Disabled, "glyphs/close");
    parts.invalidWord = scene.InvalidWordBackground = invalid.object;
    scene.InvalidWordText = invalid.text;
    // SelectionChanged shows and hides this pill directly, so it is not handed to the animations
    // through Parts.
    const theme::Labelled selection = AddWordPill(container, "Selection", Role::Select);
    scene.SelectedWordBackground = selection.object;
    scene.SelectedWordText = selection.text;
}

void AddMessage(PuzzleScene& scene, SceneObject& parent) {
    constexpr float Seconds = 2.2f;
    auto [banner, text] = theme::Tag(parent, "", theme::Ink.WithAlpha(0.94f), 100);
    banner.At(Anchor::Bottom, {0, WordLine + 150}).SetActive(false);
    scene.MessageText = text;
    scene.MessageAnimator = banner.Add<Animator>();
    // The banner is fully opaque from 0.12 s, starts to fade at 2.2 - 0.3 = 1.9 s and is hidden at
    // 2.2 s. The clip has no step that shows the banner, so ShowMessage activates it first.
    scene.MessageAnimator
        ->AddState("Shown", Clip(Seconds)
                                .Scale(banner, {{0, 0.7f}, {theme::PopSeconds, 1, Ease::OutBack}})
                                .Opacity(banner, {{0, 0}, {0.12f, 1}, {Seconds - 0.3f, 1}, {Seconds, 0}})
                                .Hide(Seconds, banner))
        .On("ShowMessage");
}

/// The length that is too short, crossed out.
void AddMinLetterBadge(PuzzleScene& scene, SceneObject& parent) {
    const Color red = theme::ColorsOf(Role::Select).bottom;
    SceneObject& badge = parent.AddChild("MinLetters").SetSize(Vec2(120));
    badge.At(Anchor::BottomLeft, {ButtonColumn, WordLine})
        .Add<Box>(BoxStyle{.top = theme::Cream, .radius = BoxStyle::Round, .borderWidth = 12, .border = red});
    scene.MinLetterIndicator = badge;
    scene.MinLetterText = badge.Add<Text>("", theme::InkText(80));
    SceneObject& slash = badge.AddChild("Slash").SetSize({108, 10});
    slash.angle = -45;
    slash.Add<Box>(BoxStyle{.top = red});
}

void AddButtons(PuzzleScene& scene, SceneObject& parent) {
    const auto addLeft = [&](int row, std::string name, std::string glyph, Role role, Action action) -> auto& {
        theme::FaceButton& button = theme::RoundButton(parent, std::move(name), std::move(glyph), role);
        button.Object().At(Anchor::BottomLeft, {ButtonColumn, ButtonRows[row]});
        button.OnClick(std::move(action)).sound.clear();
        return button;
    };
    // The action is bound to the wheel itself and not to the scene, so AddWheel has to run before
    // this helper.
    scene.ShuffleButton =
        addLeft(0, "Shuffle", "glyphs/shuffle", Role::Navigate, {scene.Wheel(), &DragSubmissionWidget::OnShuffle});
    addLeft(1, "Dictionary", "glyphs/book", Role::Navigate, {scene, &PuzzleScene::OnToggleDictionary});

    theme::FaceButton& bonus = addLeft(2, "Bonus", "icons/star", Role::Premium, {scene, &PuzzleScene::ToggleBonusList});
    bonus.glyph->Object().SetSize(Vec2(156)).offset.y = 4;
    scene.BonusWordsButton = bonus;
    // The count of found bonus words lies over the star, and a new bonus word flies to this label.
    scene.FoundLabel = theme::TextBox(*bonus.face->top, "", theme::InkText(58), {100, 90});
    scene.FoundLabel->Object().offset.y = -4;

    // The type decides the row: a value of 2 gives a height of 190. The pulser of each hint joins
    // BasicHintButtonPulsers, the rocket's and the bullseye's included.
    const auto addHint = [&](HintType type, void (PuzzleScene::*use)()) -> HintButton& {
        HintButton& hint = BuildHintButton(parent, type, {scene, use});
        hint.Object().At(Anchor::BottomRight, {-ButtonColumn, ButtonRows[static_cast<int>(type)]});
        scene.BasicHintButtonPulsers.push_back(hint.pulser);
        return hint;
    };
    scene.BasicHint = addHint(HintType::BasicHint, &PuzzleScene::OnBasicHint);
    scene.RocketHint = addHint(HintType::RocketHint, &PuzzleScene::OnRocketHint);
    scene.BullseyeHint = addHint(HintType::BullseyeHint, &PuzzleScene::OnBullseyeHint);
}

/// While the player aims, only the board and the back button can be reached.
void AddTargeting(PuzzleScene& scene, SceneObject& parent) {
    SceneObject& targeting = parent.AddChild("Targeting").Fill().SetActive(false);
    // TryShowFTUEOverlay also reads whether this object is active, to keep prompts away while the
    // player aims.
    scene.BullseyePower = targeting;
    // The blocker starts 200 from the left, which leaves the back button free.
    targeting.AddChild("OverHeader").AlongTop(HeaderHeight, {.left = 200}).Add<TouchBlocker>();

    SceneObject& sheet = targeting.AddChild("Sheet").AlongBottom(930, Insets::All(20));
    sheet.Add<TouchBlocker>();
    SceneObject& card = theme::PopsIn(AddColumn(sheet, "Card", {.spacing = 36, .padding = Insets::Sides(120)}).Fill());
    card.Add<Box>(BoxStyle{.top = theme::Ink, .radius = 84, .borderWidth = 6, .border = White.WithAlpha(0.4f)});
    theme::Icon(card, "icons/bullseye", 280);
    theme::TextBox(card, Tr("PickASquare"), theme::Wrapped(theme::WaterText(72)), {1100, 210});
    auto& cancel = theme::SecondaryButton(card, "Cancel", Tr("CancelAim"));
    // Kept in the scene so that the bullseye's introduction can hide it.
    scene.BullseyeCancelButton = cancel.OnClick(scene, &PuzzleScene::OnBullseyePowerCancel).Object();
}

/// The first layer: the way in, the verdicts on words, and the ways out. Its states follow in the level-end panel.
void AnimateScreen(PuzzleScene& scene, const Parts& parts) {
    Animator& animator = *scene.animator;
    PuzzleBoard& board = *scene.board;
    // The states that a verdict, an interruption or the level's end may start from. Intro is not
    // among them, so these triggers cannot cut it short. The verdicts are, so one can replace
    // another or start afresh.
    const std::vector<std::string> playing{"Idle", "DupeWord", "InvalidWord"};

    // The header comes from above and the controls from below, 0.05 s later. The board's words
    // start at 0.15 s, while both are still moving.
    Clip intro(0.4f);
    theme::SlideIn(intro, parts.header, {0, 200});
    theme::SlideIn(intro, parts.controls, {0, -420}, 0.05f)
        .Opacity(scene.matchHeader->Object(), {{0, 0}, {0.3f, 1}})
        .Event(0.05f, PlaySoundElementsPopIn)
        .Event(0.15f, {board, &PuzzleBoard::AnimateShowWords});
    animator.AddState("Intro", intro).Then("Idle");
    // Entering Idle hides both verdicts at once, so InterruptAnimation is enough to clear one that
    // a new selection cuts short.
    animator.AddState("Idle", Clip().Hide(0, *parts.dupeWord).Hide(0, *parts.invalidWord))
        .On("InterruptAnimation", playing);

    // The name serves as both state and trigger. The other pill is hidden at time 0, because its
    // own clip may have been cut off before it faded. The shown one stays opaque until 0.75 s and
    // is gone at 1 s.
    const auto addVerdict = [&](const std::string& name, SceneObject& shown, SceneObject& hidden, float reach) {
        Clip clip(1);
        theme::Shake(clip, shown, 0, reach).Show(0, shown).Hide(0, hidden).Opacity(shown, {{0.75f, 1}, {1, 0}});
        animator.AddState(name, clip).On(name, playing).Then("Idle");
    };
    addVerdict("DupeWord", *parts.dupeWord, *parts.invalidWord, 14);
    addVerdict("InvalidWord", *parts.invalidWord, *parts.dupeWord, 36);

    // The header and controls start to leave at 0.2 s, while the board stays to cheer until 0.65
    // s. Gameplay is hidden last, since it holds the board and would cut its exit short. The
    // header belongs to content and not to gameplay, so it needs a hide of its own.
    constexpr float BoardLeavesAt = 0.65f, ClearSeconds = BoardLeavesAt + theme::LeaveSeconds;
    Clip clear(ClearSeconds);
    theme::SlideOut(clear, parts.header, {0, 200}, 0.2f);
    theme::SlideOut(clear, parts.controls, {0, -420}, 0.2f);
    theme::PopOut(clear, board.Object(), BoardLeavesAt)
        .Event(0, {board, &PuzzleBoard::Cheer})
        .Hide(0.2f + theme::LeaveSeconds, parts.header)
        .Hide(0.2f + theme::LeaveSeconds, parts.controls)
        .Hide(ClearSeconds, *scene.GameplayState);
    animator.AddState("LevelComplete", clear).On("LevelComplete", playing).Then("Cleared");
    // An empty state to rest in. It is missing from the playing list, so a verdict triggered late
    // cannot lead back to Idle.
    animator.AddState("Cleared");

    constexpr float OutSeconds = 0.18f;
    SceneObject& content = parts.content;
    // Touches are cut off at the start, so nothing in the content can be tapped during the fade,
    // and the scene is told only when the fade has ended. No starting states are listed, as the
    // player may leave at other times than during play.
    animator
        .AddState("TransitionOut", Clip(OutSeconds)
                                       .Opacity(content, {{0, 1}, {OutSeconds, 0}})
                                       .Event(0, {content, [&content] { content.touchable = false; }})
                                       .Event(0, {board, &PuzzleBoard::TransitionWordsOut})
                                       .Event(OutSeconds, {scene, &PuzzleScene::TransitionOutComplete}))
        .On("TransitionOut");
}

void AnimateCounters(PuzzleScene& scene, const Parts& parts) {
    Animator& animator = *scene.animator;
    Clip bonus(0.6f);
    SceneObject& button = scene.BonusWordsButton->Object();
    theme::Wiggle(theme::Bump(bonus, button, 0, 1.3f), button);
    // Each counter has a layer of its own, so its clip can run beside a verdict or the level's
    // end. The empty first state gives the layer something to rest in until the trigger comes.
    animator.NewLayer().AddState("BonusAtRest");
    animator.AddState("BonusWord", bonus).On("BonusWord");

    constexpr float CoinSeconds = 3;
    Clip coins(CoinSeconds);
    // The reveal starts at 0.5 s and takes CoinRevealSeconds, another 0.5 s, so the full amount
    // stands for about two seconds before the counter is hidden at 3 s.
    theme::PopIn(coins, *parts.freeCoins)
        .Show(0, *parts.freeCoins)
        .Event(0.5f, {scene, &PuzzleScene::RevealPreppedCoins})
        .Hide(CoinSeconds, *parts.freeCoins);
    animator.NewLayer().AddState("NoCoins");
    animator.AddState("RevealCoins", coins).On("RevealCoins");
}

}  // namespace

PuzzleScene& BuildPuzzleScene(SceneObject& root) {
    auto [scene, content] = theme::Window<PuzzleScene>(root, WindowType::PuzzleScene);
    scene.HasTransitionOut = true;
    scene.animator = scene.Object().Add<Animator>();
    scene.turns = scene.Object().Add<MatchTurns>(scene);

    // Holds the board and the controls but not the header, so switching it off for a list leaves
    // the header active.
    SceneObject& gameplay = content.AddChild("Gameplay").Fill();
    scene.GameplayState = gameplay;
    AddBoard(scene, gameplay);
    Parts parts{.content = content,
                .header = content.AddChild("Header").AlongTop(HeaderHeight),
                .controls = gameplay.AddChild("Controls").AlongBottom(950)};
    AddHeader(scene, parts);
    AddWheel(scene, parts);
    AddButtons(scene, parts.controls);
    AddMinLetterBadge(scene, parts.controls);
    AddMessage(scene, parts.controls);
    // Added to the controls after the wheel and buttons, to lie over them and block touches during
    // the opponent's turn. The header is outside it, so the scrim does not cover the back button.
    scene.inputScrim = parts.controls.AddChild("InputScrim").Fill().SetActive(false);
    scene.inputScrim->Add<TouchBlocker>();
    scene.matchHeader = BuildMatchHeader(gameplay, scene.Wheel().Object());
    scene.guide = BuildFirstLevelGuide(gameplay, scene, WheelCenter);
    AddTargeting(scene, content);

    AnimateScreen(scene, parts);
    // Continues the animator's first layer, so it must come after AnimateScreen and before
    // AnimateCounters, which opens new layers.
    scene.levelEnd = BuildLevelEndPanel(content, scene, *parts.lootButton);
    AnimateCounters(scene, parts);

    // A child of content and not of gameplay, so letters in flight do not vanish when gameplay is
    // switched off.
    scene.flights = content.AddChild("Flights");
    scene.lists = BuildWordLists(scene.Object(), scene);
    // The panel gets the same toggle as the dictionary button; called while the dictionary is
    // open, it closes it.
    scene.dictionary = BuildDictionaryPanel(scene.Object(), {scene, &PuzzleScene::OnToggleDictionary});
    return scene;
}

}  // namespace quenzel
