#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "state/puzzles/user_puzzle_state.h"
#include "ui/root/orv_window.h"

namespace quenzel {

class Button;
class DictionaryPanel;
class DragSubmissionWidget;
class FeelGoodMessage;
class FirstLevelGuide;
class HintButton;
class IAPScreen;
class IdleAnimator;
class LevelEndPanel;
class MatchHeader;
class MatchTurns;
class PuzzleBoard;
class SubmissionWidget;
class TargetLetter;
class Text;
class WordLists;
struct HintPayment;

/// The screen on which a puzzle is played. Whoever opens it puts the puzzle into `UXState::CurrentPuzzle` first. All
/// that it shows is built from `state` and thrown away when it is left.
class PuzzleScene : public OrvWindow {
public:
    // Coming and going (puzzle_scene.cpp)

    const Puzzle* GetPuzzle() const override { return state ? state->Puzzle : nullptr; }
    void OnStart() override;
    void TrackWindowViewed() override;
    void Update() override;
    void TransitionOut(Action cb) override;

    /// Adds the time since the last call to the time spent on the puzzle.
    void RecordTimeSpent();
    DragSubmissionWidget& Wheel() const;

    // Words (puzzle_scene_words.cpp)

    void SelectionChanged(const std::string& newSelection);
    void SubmitWord(std::string word);
    void ShowMessage(std::string message);

    // Hints and the store (puzzle_scene_hints.cpp)

    void OnBasicHint();
    void OnRocketHint();
    /// Begins the targeting. Nothing is paid until a cell is picked.
    void OnBullseyeHint();
    void BullseyeLetterSelected(TargetLetter& letter);
    void OnBullseyePowerCancel();
    /// The wheel has shuffled its tiles.
    void OnShuffle();
    void OnCurrencyButton();
    void DoShowAdFree() override;

    // The dictionary and the lists (puzzle_scene_panels.cpp)

    void OnToggleDictionary();
    void LetterWasTapped(TargetLetter& letter);
    void BonusWordWasTapped(const std::string& word);
    void ToggleBonusList();
    void ToggleLootList();

    // The level's end (puzzle_scene_level_end.cpp)

    /// Pays for a puzzle that is complete and shows that, once.
    void TryTriggerLevelCompleteUI();
    /// When the level's end panel has come in.
    void OnLevelEndShown();
    /// Goes on from the level's end, once.
    void OnCompleteButton();
    void OnBackButton();

    // Tutorials (puzzle_scene_tutorials.cpp)

    /// Shows the first prompt that is due, unless an overlay is open.
    void TryShowFTUEOverlay() override;
    void LetterDragBegin();
    void PrepRevealCoins(int numberOfCoins) { coinsToReveal = numberOfCoins; }
    void RevealPreppedCoins() { Run(DoRevealPreppedCoins()); }

    std::shared_ptr<UserPuzzleState> state;

    Ref<Animator> animator;
    Ref<PuzzleBoard> board;
    Ref<DictionaryPanel> dictionary;
    Ref<WordLists> lists;
    Ref<LevelEndPanel> levelEnd;
    Ref<FirstLevelGuide> guide;
    Ref<MatchHeader> matchHeader;
    Ref<MatchTurns> turns;
    /// The parent of all that flies.
    Ref<SceneObject> flights;

    Ref<SceneObject> SinglePlayerHeader;
    Ref<Text> PuzzleNamePart1, PuzzleNamePart2;
    Ref<Button> backBtn;

    /// All that a list replaces.
    Ref<SceneObject> GameplayState;
    /// The board takes the reference's place in a match, where the containers of the wheel shrink, and on the first
    /// level, whose guide covers the line where words show.
    Ref<SceneObject> WordsSpaceTransform, PvPWordsSpaceReference, GuideWordsSpaceReference;
    std::vector<Ref<SceneObject>> DragWordContainers;
    /// The first is the wheel.
    std::vector<Ref<SubmissionWidget>> SubmissionWidgets;
    /// Covers the wheel and its buttons while the player may not play.
    Ref<SceneObject> inputScrim;
    Ref<SceneObject> MinLetterIndicator;
    Ref<Text> MinLetterText;

    Ref<SceneObject> SelectedWordBackground;
    /// On the first level the word spelled, the verdicts on words and their praise move to the place above the board,
    /// and the message to the place between them and the board, clear of the guide.
    Ref<SceneObject> DupeWordBackground, InvalidWordBackground, GuideVerdictPlace, GuideMessagePlace;
    Ref<Text> SelectedWordText, InvalidWordText, DupeWordText, MessageText, FoundLabel;
    Ref<Animator> MessageAnimator;
    Ref<FeelGoodMessage> feelGoodMessage;

    Ref<HintButton> BasicHint, RocketHint, BullseyeHint;
    std::vector<Ref<IdleAnimator>> BasicHintButtonPulsers;
    Ref<SceneObject> BullseyePower, BullseyeCancelButton;
    Ref<Button> ShuffleButton, BonusWordsButton;

private:
    static Routine ShowAdThenStartPuzzle(Ref<PuzzleScene> scene);
    void InitPuzzleState();
    void StartPuzzle();
    void CreateUI();
    void MakeRoomForMatch();
    void MakeRoomForGuide();
    void UpdateAnimationFrameRate();
    Routine HoldFrameRateUntilStopped(std::string request);
    bool IsFirstLevel() const;

    void PlayNewTargetWord(const std::string& word, std::optional<LetterIndex> hint, bool wasPlayersTurn);
    void AnimateLetterFound(LetterIndex letter, Action OnLetterComplete);
    void OnWordRevealed(int wordIndex, std::optional<LetterIndex> hint);
    void PlayNewBonusWord(const std::string& word);
    void PlayDupe(const std::string& word, std::string_view sound, std::string_view messageKey);
    void PlayRefusal(const std::string& word, std::string_view sound);
    void UpdateBonusLabel();
    void DetermineLongWordStatus();
    void CheckForFeelGoodMessage(const std::string& wordSubmitted);

    void NoteActivity();
    void DelayPulses();
    void SetPulsesDisabled(bool disabled);
    void UpdateButtons();
    std::optional<HintPayment> PaymentOrStore(HintButton& hint);
    void SetTargeting(bool targeting);
    void FlyBullseye(TargetLetter& cell);
    Routine UseFishHints();
    Routine HighFrameShuffle();
    IAPScreen& ShowStore(std::string soundOnClose = {});
    Routine BuyNextFrame(Ref<IAPScreen> screen);

    void ShowDictionary(const std::string& word);
    void ShowList(SceneObject& list);
    void HideLists();

    void PayForPuzzle();
    Routine ShowMatchResult();
    bool RevealsRewardsByItself() const;
    Routine DoRevealThenContinue();
    void RevealEarnedRewards();
    void SettleBeforeLeaving();
    bool TryOfferVideo();
    void CompleteLevel();
    void Forfeit();

    bool TryShowPrompt();
    bool TryIntroduceHint(HintButton& hint);
    void ShowOverlay(OverlayType type, Action closeCallback);
    Routine DoHintFTUEFlow(Ref<HintButton> hint);
    void GrantFreeCoins();
    Routine DoRevealPreppedCoins();
    bool IntroducesDictionary(const std::string& word) const;
    void ShowDictionaryFtue(int wordIndex);
    Routine ShowDictionaryFtueWhenFree(int wordIndex);

    /// 0 until the first stamp.
    std::int64_t lastTrackedTimeMS = 0;
    bool transitioningOut = false;
    int lastAnimNameHash = -1;
    float lastAnimTime = 0;

    /// The word that the dictionary opens on.
    std::string LastWordSubmitted;
    std::set<std::string> dupeSubmittedThisSession;
    /// The chance of praise for the next word, in tenths.
    int wordsSinceFeelgood = 2;
    bool PuzzleHasFewLongWords = false;
    int PuzzleLongWordLength = 0;

    RoutineHandle shuffle, rewardReveal, dictionaryIntro;
    /// The store, while it is open over the screen.
    Ref<IAPScreen> store;
    bool ShowedLevelComplete = false;
    /// Whether the level moved the player on, as opposed to a daily puzzle or a replay.
    bool ClusterCompleted = false;
    bool hasContinued = false;
    int coinsToReveal = 0;
};

PuzzleScene& BuildPuzzleScene(SceneObject& root);

}  // namespace quenzel
