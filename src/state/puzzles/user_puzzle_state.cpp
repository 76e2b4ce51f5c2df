/*
 * Applies submitted words to one player's progress in a puzzle. SubmitWord() first lets
 * RegisterWord() classify the word and mark it as found, then pays the reward, counts the start of
 * a daily puzzle, passes the turn and saves. FoundWords runs parallel to the puzzle's Targets,
 * while OtherFoundWords lists bonus words in the order they were found. The first progression
 * level and the player's first match have tutorial rules that come before the normal ones. The
 * queries further down read the same lists and treat a complete puzzle as a case of its own.
 */
#include "state/puzzles/user_puzzle_state.h"

#include "base/text.h"
#include "state/design/design_information.h"
#include "state/helpers/lists.h"
#include "state/player/user_state.h"
#include "state/quests/objective_events.h"
#include "state/rules_reporter.h"
#include "state/ux_state.h"

namespace quenzel {

using enum SubmitWordResultType;

namespace {

/// The target that the first level's tutorial asks for first.
constexpr int OpeningWordIndex = 1;

}  // namespace

// Keeps the puzzle's address, so the puzzle must outlive this state. The checksum string is stored
// as it was at the start.
UserPuzzleState::UserPuzzleState(const quenzel::Puzzle& puzzle)
    : Puzzle(&puzzle),
      FoundWords(puzzle.Targets.size()),
      StartDay(DailyPuzzleManager::CurrentPuzzleDate()),
      SavedPuzleConfig(puzzle.GetPuzzleConfigChecksumString()) {
    UpdateBoardFishCoordinates();
}

SubmitWordResult UserPuzzleState::SubmitWord(const std::string& word) {
    UserState& user = *UserState::Instance;
    // Read before the word is registered, since registering it can itself start the puzzle.
    const bool hadStarted = HasStarted();
    SubmitWordResult result{RegisterWord(word, true)};
    const bool isNew = result.ResultType == NewTargetWord || result.ResultType == NewBonusWord;
    // Tested before the turn passes below, so that the player is paid for their own words and not
    // for the opponent's.
    if (isNew && isPlayersTurn) RewardWord(word, result);

    // Also counts a puzzle that was already under way while the player's counter still stands at
    // 0.
    const bool startsDaily =
        Puzzle->IsDailyPuzzle && HasStarted() && (!hadStarted || user.UserStats.DailyPuzzlesStarted == 0);
    if (startsDaily) user.UserStats.DidStartDailyPuzzle();
    // Only a new target word passes the turn; after a bonus, repeated or invalid word the same
    // side goes on.
    if (result.ResultType == NewTargetWord && HasOpponent()) isPlayersTurn = !isPlayersTurn;
    // Saving comes last, so that the reward, the counters and the turn are all in it.
    if (isNew || startsDaily) user.SaveState();
    return result;
}

void UserPuzzleState::RewardWord(const std::string& word, SubmitWordResult& result) {
    UserState& user = *UserState::Instance;
    const DesignInformation& design = *DesignInformation::Instance;
    if (result.ResultType == NewBonusWord) {
        ObjectiveEvents::RegisterWordFound(word, true);
        user.UserStats.OnBonusWordSubmitted();
        result.reward = PossibleReward::ChooseRandomReward(design.BonusWordReward);
    } else {
        user.UserStats.OnTargetWordSubmitted();
        ObjectiveEvents::RegisterWordFound(word, false);
        if (Puzzle->PuzzleMode == PuzzleMode::BasicPuzzle) result.NewHintIndex = AddRandomHint(false);
        const std::vector<Reward> loot = design.GetOverriddenLootForPuzzle(*Puzzle);
        // The word is already marked, so the first target found gives 1 - 1 = 0 and takes loot[0].
        // Once the list runs out, rewards are random.
        const int turn = FoundWordsCount() - 1;
        result.reward = turn < Count(loot) ? loot[turn] : PossibleReward::ChooseRandomReward(design.TargetWordReward);
    }

    if (!result.reward) return;
    EarnedRewards.push_back(*result.reward);
    user.AccumulatedPuzzleClusterRewards.push_back(*result.reward);
}

SubmitWordResultType UserPuzzleState::RegisterWord(const std::string& word, bool tracked) {
    if (IsScriptedFirstLevel()) return RegisterScriptedWord(word, tracked);
    if (!PassesMatchTutorial(word)) return InvalidWord;

    // Targets come first, so a word in both lists counts as a target.
    auto result = RegisterTargetWord(word, tracked);
    if (!result) result = RegisterBonusWord(word, tracked);
    // Also tested after a bonus word, so that one found in a complete puzzle brings OthersCount up
    // to date.
    if (!IsIn(FoundWords, false)) MarkPuzzleComplete();
    return result.value_or(word.empty() ? EmptyWord : word.size() == 1 ? SingleLetter : InvalidWord);
}

bool UserPuzzleState::IsScriptedFirstLevel() const {
    return Puzzle->IsProgressionPuzzle() && Puzzle->PuzzleIndex == 0;
}

/// The first level's tutorial leads through its second word, when it has one, and then its first.
SubmitWordResultType UserPuzzleState::RegisterScriptedWord(const std::string& word, bool tracked) {
    const bool isOpeningWord = IsOpeningWord(word);
    // A level with a single target has no opening word to wait for.
    const bool isOpened = Count(FoundWords) <= OpeningWordIndex || FoundWords[OpeningWordIndex];
    if (!isOpeningWord && !(word == Puzzle->Targets[0] && isOpened)) return InvalidWord;

    const int index = isOpeningWord ? OpeningWordIndex : 0;
    if (FoundWords[index]) return DupeTargetWord;
    FoundWords[index] = true;
    // Targets[0] ends the level at once, without a look at the other targets.
    if (!isOpeningWord) MarkPuzzleComplete();
    if (tracked) Reporter().TrackTargetWordSubmitted(*this, word, *UserState::Instance);
    return NewTargetWord;
}

bool UserPuzzleState::IsOpeningWord(const std::string& word) const {
    return OpeningWordIndex < Count(Puzzle->Targets) && word == Puzzle->Targets[OpeningWordIndex];
}

/// The player's very first match must open with its first word, which ends the tutorial.
bool UserPuzzleState::PassesMatchTutorial(const std::string& word) const {
    // A reference, so the assignment below changes the user's own flag. Any other word leaves it
    // false, and RegisterWord() then answers InvalidWord.
    bool& hasSeen = UserState::Instance->HasSeenOpponentPuzzleFTUE;
    if (hasSeen || !isPlayersTurn || !Puzzle->IsEventPuzzle || !HasOpponent()) return true;
    hasSeen = word == Puzzle->Targets[0];
    return hasSeen;
}

std::optional<SubmitWordResultType> UserPuzzleState::RegisterTargetWord(const std::string& word, bool tracked) {
    std::optional<SubmitWordResultType> result;
    // Goes through all targets without stopping, so that a word listed twice is found in both
    // places and cannot keep the puzzle from completing.
    for (int index = 0; index < Count(FoundWords); ++index) {
        if (Puzzle->Targets[index] != word) continue;
        result = FoundWords[index] ? DupeTargetWord : NewTargetWord;
        if (FoundWords[index]) continue;

        FoundWords[index] = true;
        // Hints inside a found word have no more use.
        std::erase_if(HintIndexes, [index](LetterIndex hint) { return hint.word == index; });
        // An untracked word is marked as found but catches no fish and is not reported.
        if (!tracked) continue;
        CatchBoardFish(index);
        Reporter().TrackTargetWordSubmitted(*this, word, *UserState::Instance);
    }
    return result;
}

std::optional<SubmitWordResultType> UserPuzzleState::RegisterBonusWord(const std::string& word, bool tracked) {
    if (!IsIn(Puzzle->OtherWords, word)) return std::nullopt;
    // Meets the short words that the Puzzle constructor moved out of the targets: in a 4+ puzzle
    // CAT is known but gets WordTooShort and is not recorded.
    if (Count(word) < Puzzle->MinimumLetterWord) return WordTooShort;
    if (IsIn(OtherFoundWords, word)) return DupeBonusWord;

    OtherFoundWords.push_back(word);
    if (tracked) Reporter().TrackBonusWordSubmitted(*this, word);
    return NewBonusWord;
}

void UserPuzzleState::MarkPuzzleComplete() {
    IsComplete = IsRewarded = true;
    // OtherFoundWordsCount() answers with this number, not the list's length, once the puzzle is
    // complete.
    OthersCount = Count(OtherFoundWords);

    UXState& ux = *UXState::Instance;
    // Without an opponent all three become false, which also clears the result of an earlier
    // match.
    ux.WasLastNodeWin = HasOpponent() && Score > OpponentScore;
    ux.WasLastNodeTie = HasOpponent() && Score == OpponentScore;
    ux.WasLastNodeLoss = HasOpponent() && Score < OpponentScore;
}

int UserPuzzleState::FoundWordsCount() const {
    return static_cast<int>(std::ranges::count(FoundWords, true));
}

int UserPuzzleState::OtherFoundWordsCount() const {
    return IsComplete ? OthersCount : Count(OtherFoundWords);
}

bool UserPuzzleState::HasStarted() const {
    return IsComplete || FoundWordsCount() > 0 || OtherFoundWordsCount() > 0;
}

bool UserPuzzleState::IsWordFound(std::string_view word) const {
    const int index = Puzzle->GetTargetWordIndex(word);
    // A complete puzzle answers true without looking at the word.
    return IsComplete || (index >= 0 && FoundWords[index]);
}

std::vector<std::string> UserPuzzleState::PlayedWords() const {
    std::vector<std::string> words;
    for (int index = 0; index < Count(FoundWords); ++index) {
        if (FoundWords[index]) words.push_back(Puzzle->Targets[index]);
    }
    words.insert(words.end(), OtherFoundWords.begin(), OtherFoundWords.end());
    return words;
}

std::vector<std::string> UserPuzzleState::GetAllFoundWords() const {
    std::vector<std::string> words = PlayedWords();
    // Lower case comes before sorting, so that the order does not depend on case.
    for (std::string& word : words) word = ToLower(word);
    std::ranges::sort(words);
    return words;
}

std::optional<std::string> UserPuzzleState::GetIncompleteWord() const {
    std::optional<std::string> longest;
    for (int index = 0; index < Count(FoundWords); ++index) {
        const std::string& word = Puzzle->Targets[index];
        // The >= lets the later of equally long words win: with CAT and DOG both open, the answer
        // is DOG. Once all are found it is empty.
        if (!FoundWords[index] && (!longest || word.size() >= longest->size())) longest = word;
    }
    return longest;
}

}  // namespace quenzel
