/*
 * Reveals letters of unfound target words and charges for the hints that are bought. Each Buy
 * method reveals first and calls PayForHint only if that gave something; PayForHint settles the
 * price, reports the use and saves. AddRandomHint and AddRocketHints choose from HiddenLetters,
 * which lists the unseen letters with their weights. What is revealed goes into HintIndexes, which
 * CanHint and AlreadyRevealed consult for the next hint.
 */
#include "state/design/design_information.h"
#include "state/helpers/lists.h"
#include "state/helpers/orv_utils.h"
#include "state/player/user_state.h"
#include "state/puzzles/user_puzzle_state.h"
#include "state/quests/objective_events.h"
#include "state/rules_reporter.h"

namespace quenzel {
namespace {

// Hints favour the letters that give most away.
constexpr int ConsonantWeight = 5;
constexpr int VowelWeight = 1;
constexpr int EndLetterFactor = 3;
constexpr int UnhintedWordFactor = 10;

/// The ways to pay for one kind of hint.
struct HintTerms {
    CurrencyType charges;
    int DesignValues::*costInBucks;
    bool UserState::*hasDailyHint;
};

/// In the order of `HintType`.
constexpr HintTerms Terms[] = {
    {CurrencyType::BasicHint, &DesignValues::BasicHintCostBucks, &UserState::HasDailyBasicHint},
    {CurrencyType::RocketHint, &DesignValues::RocketHintCostBucks, &UserState::HasDailyRocketHint},
    {CurrencyType::BullseyeHint, &DesignValues::BullseyeHintCostBucks, &UserState::HasDailyBullseyeHint},
};

/// 0 for no limit.
int MaxRocketLetters(const Puzzle& puzzle) {
    if (!puzzle.IsEventPuzzle) return 0;
    const EventConfig* event = DesignInformation::Instance->EventConfigForEvent(puzzle.EventId);
    return event ? event->MaxHintsPerRocket : 0;
}

}  // namespace

std::optional<LetterIndex> UserPuzzleState::BuyBasicHint(bool useFreeHint, bool payCharges) {
    const auto letter = AddRandomHint(true);
    if (letter) PayForHint(HintType::BasicHint, useFreeHint, payCharges);
    return letter;
}

std::vector<LetterIndex> UserPuzzleState::BuyRocketHint(bool useFreeHint, bool payCharges) {
    auto letters = AddRocketHints(true);
    if (!letters.empty()) PayForHint(HintType::RocketHint, useFreeHint, payCharges);
    return letters;
}

bool UserPuzzleState::BuyBullseyeHint(bool useFreeHint, bool payCharges, LetterIndex letter) {
    if (!CanHint(letter)) return false;
    HintIndexes.push_back(letter);
    PayForHint(HintType::BullseyeHint, useFreeHint, payCharges);
    return true;
}

void UserPuzzleState::PayForHint(HintType type, bool useFreeHint, bool payCharges) {
    UserState& user = *UserState::Instance;
    const HintTerms& terms = Terms[static_cast<int>(type)];
    // A free hint costs 0 whatever payCharges says. Otherwise the price is one charge, or the
    // design's cost in bucks.
    const int cost = useFreeHint ? 0 : payCharges ? 1 : *DesignInformation::Instance.*terms.costInBucks;
    user.AddCurrency(-cost, payCharges ? terms.charges : CurrencyType::Buck);

    // The fish's free hints go before the daily one: with FreeFishHints at 2, a free basic hint
    // leaves 1 and the daily hint stays available.
    const bool isFishPower = useFreeHint && type == HintType::BasicHint && FreeFishHints > 0;
    if (isFishPower) {
        --FreeFishHints;
    } else if (useFreeHint) {
        user.*terms.hasDailyHint = false;
    }

    Reporter().TrackHintUsed(user, *this, cost, payCharges, type, isFishPower);
    user.UserStats.DidUseHint(type);
    ObjectiveEvents::RegisterHintUsed(NameOf(type));
    // Comes after the letter, the currency and the counters have changed, so that one save holds
    // them all.
    user.SaveState();
    user.UserStats.UpdateMixpanelPerson(false);
}

bool UserPuzzleState::CanBuyHint() const {
    for (int word = 0; word < Count(FoundWords); ++word) {
        if (!HiddenLetters(word, 1).empty()) return true;
    }
    return false;
}

int UserPuzzleState::NumHints() const {
    const auto isOpen = [this](LetterIndex hint) { return !FoundWords[hint.word]; };
    return static_cast<int>(std::ranges::count_if(HintIndexes, isOpen));
}

std::optional<LetterIndex> UserPuzzleState::AddRandomHint(bool mayCompleteWord) {
    WeightedLetters pool;
    for (int word = 0; word < Count(FoundWords); ++word) {
        const bool isHinted = FindBy(HintIndexes, &LetterIndex::word, word);
        const WeightedLetters letters = HiddenLetters(word, isHinted ? 1 : UnhintedWordFactor);
        if (mayCompleteWord || letters.size() > 1) pool.insert(pool.end(), letters.begin(), letters.end());
    }
    if (pool.empty()) return std::nullopt;

    std::optional<LetterIndex> letter = NextHintOverride();
    if (!letter) letter = OrvUtils::GetRandomWeightedValue(pool);
    HintIndexes.push_back(*letter);
    // Moves on for random letters too, so an override belongs to a position in the sequence of
    // these hints. Rocket and bullseye hints leave it alone.
    HintsFound = SaturatingAdd(HintsFound, 1);
    return letter;
}

std::optional<LetterIndex> UserPuzzleState::NextHintOverride() const {
    const auto overrides = DesignInformation::Instance->GetOverriddenHintForPuzzle(*Puzzle);
    // Unusable entries are stepped over, though HintsFound rises by only one per hint. At 1, with
    // entry 1 already revealed, entry 2 is used; the next call starts at 2, finds it hinted and
    // goes on to 3.
    for (int i = std::max(HintsFound, 0); i < Count(overrides); ++i) {
        const LetterIndex letter{Puzzle->GetTargetWordIndex(overrides[i].word), overrides[i].index};
        if (CanHint(letter) && !AlreadyRevealed(letter.word, letter.letter)) return letter;
    }
    return std::nullopt;
}

std::vector<LetterIndex> UserPuzzleState::AddRocketHints(bool paid) {
    std::vector<LetterIndex> chosen;
    for (int word = 0; word < Count(FoundWords); ++word) {
        // Letters chosen for earlier words are not in HintIndexes yet, so they are passed along.
        // Otherwise two crossing words could both pick the cell they share.
        const WeightedLetters letters = HiddenLetters(word, 1, chosen);
        if (Count(letters) >= (paid ? 1 : 2)) chosen.push_back(*OrvUtils::GetRandomWeightedValue(letters));
    }

    if (const int limit = MaxRocketLetters(*Puzzle); limit > 0 && limit < Count(chosen)) {
        // The letters are in word order, so cutting without a shuffle would always drop the later
        // words. With 5 letters and a limit of 3, 3 remain.
        Shuffle(chosen);
        chosen.resize(limit);
    }
    HintIndexes.insert(HintIndexes.end(), chosen.begin(), chosen.end());
    return chosen;
}

bool UserPuzzleState::CanHint(LetterIndex letter) const {
    // The range tests must come before the lookups, as a saved hint or a design override may point
    // outside the puzzle.
    return IsIndexOf(FoundWords, letter.word) && !FoundWords[letter.word] &&
           IsIndexOf(Puzzle->Targets[letter.word], letter.letter) && !IsIn(HintIndexes, letter);
}

UserPuzzleState::WeightedLetters UserPuzzleState::HiddenLetters(int wordIndex, int weightFactor,
                                                                std::span<const LetterIndex> extraHints) const {
    WeightedLetters letters;
    const std::string& word = Puzzle->Targets[wordIndex];
    for (int i = 0; i < Count(word); ++i) {
        if (!CanHint({wordIndex, i}) || AlreadyRevealed(wordIndex, i, extraHints)) continue;
        // In CRANE with weightFactor 1 the weights are C 15, R 5, A 1, N 5 and E 3. In
        // AddRandomHint a word without hints has them times 10, so C weighs 150.
        const int placeFactor = i == 0 || i == Count(word) - 1 ? EndLetterFactor : 1;
        const int weight = IsConsonant(word[i]) ? ConsonantWeight : VowelWeight;
        letters.emplace_back(weight * placeFactor * weightFactor, LetterIndex{wordIndex, i});
    }
    return letters;
}

bool UserPuzzleState::AlreadyRevealed(int wordIndex, int letterIndex, std::span<const LetterIndex> extraHints) const {
    const auto& layout = Puzzle->CrossModePuzzleConfig;
    // Without a crossword no letter can show through another word. With one, at() throws for a
    // word index outside the layout.
    return layout && AlreadyRevealed(layout->TargetLocations.at(wordIndex).LetterIndexPos(letterIndex), extraHints);
}

bool UserPuzzleState::AlreadyRevealed(Cell cell, std::span<const LetterIndex> extraHints) const {
    // Where words cross, a hint in one or finding it shows the shared letter in the other as well.
    return std::ranges::any_of(Puzzle->TargetLocations(), [&](const TargetLocation& location) {
        const std::optional<int> index = location.LetterIndexAt(cell);
        if (!index) return false;
        const LetterIndex letter{location.TargetIndex, *index};
        return FoundWords[letter.word] || IsIn(HintIndexes, letter) || IsIn(extraHints, letter);
    });
}

bool UserPuzzleState::IsConsonant(char letter) {
    // Only capital vowels match, so Y or a lower-case letter weighs as a consonant.
    return !IsIn(std::string_view("AEIOU"), letter);
}

}  // namespace quenzel
