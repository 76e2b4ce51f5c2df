/*
 * Builds a puzzle from its JSON object, answers questions about its words and checks them. The
 * constructor works in a fixed order: the minimum length decides which words are targets, the
 * targets decide which challenge words stay, and a crossword layout may then still turn targets
 * into bonus words. Check() runs on the finished lists and only logs, so a puzzle with faulty
 * words stays in use.
 */
#include "state/puzzles/puzzle.h"

#include "base/bad_input.h"
#include "base/json.h"
#include "engine/resources/localisation.h"
#include "state/design/design_information.h"
#include "state/helpers/lists.h"
#include "state/helpers/orv_logger.h"

namespace quenzel {
namespace {

using Words = std::vector<std::string>;

constexpr int FourPlus = 4;
/// Stands for the length of the shortest word in a puzzle that has none.
constexpr int NoShortestWord = 1000;

// Takes the tiles by value because each letter uses one up: with the tiles C, A, T the word TAT
// fails at its second T.
bool CanSpell(std::string_view word, Words tiles) {
    for (const char letter : word) {
        const int tile = IndexIn(tiles, std::string(1, letter));
        if (tile < 0) return false;
        tiles.erase(tiles.begin() + tile);
    }
    return true;
}

/// One entry for each pair of equal words.
Words Repeats(const Words& words) {
    Words repeats;
    for (auto word = words.begin(); word != words.end(); ++word) {
        // Each word counts its equals further on, so a word listed three times gives 2 + 1 + 0 = 3
        // entries.
        repeats.insert(repeats.end(), std::count(word + 1, words.end(), *word), *word);
    }
    return repeats;
}

}  // namespace

Puzzle::Puzzle(int index, const Json& object)
    : PuzzleIndex(index), image(AsText(Member(object, "I"))), config(AsText(Member(object, "P"))) {
    if (!image.empty() && image.find('.') == std::string::npos) image += ".jpg";
    if (Member(object, "4+") == true) MinimumLetterWord = FourPlus;
    HasOpponent = !Member(object, "O").is_null();

    const Words parts = Split(config, ':');
    if (parts.size() < 3) throw BadInput("\"P\" must hold letters, target words and bonus words, separated by colons");
    Letters = Split(ToUpper(parts[0]), '.');
    OtherWords = Split(parts[2], '_');
    if (const int empty = IndexIn(OtherWords, ""); empty >= 0) OtherWords.erase(OtherWords.begin() + empty);
    // In a 4+ puzzle CAT joins the bonus words and CATS stays a target. Without the flag the
    // minimum is 0 and every word listed as a target stays one, so the flag must be read before
    // this loop.
    for (std::string& word : Split(parts[1], '_')) {
        (Count(word) < MinimumLetterWord ? OtherWords : Targets).push_back(std::move(word));
    }

    if (HasMember(object, "C")) ChallengeWords = Split(ToUpper(AsText(Member(object, "C"))), '_');
    // Drops words that are no target at this point. One that the layout below turns into a bonus
    // word stays in the list, and Check() reports it as CHALLENGE_WORD_NOT_IN_LIST.
    std::erase_if(ChallengeWords, [this](const std::string& word) { return !IsIn(Targets, word); });

    if (AsInt(Member(object, "PM")) == static_cast<int>(PuzzleMode::CrosswordPuzzle)) {
        if (!HasMember(object, "CP")) throw BadInput("a crossword needs a layout, \"CP\"");
        PuzzleMode = PuzzleMode::CrosswordPuzzle;
        // Must come after the word lists are filled, since it moves words from Targets to
        // OtherWords. It also keeps the address of this puzzle, which therefore must not be copied
        // or moved.
        CrossModePuzzleConfig.emplace(*this, AsText(Member(object, "CP")));
    }
}

std::string Puzzle::Title() const {
    return IsDailyPuzzle ? Tr("DailyPuzzle") : std::to_string(PuzzleNumber());
}

std::string Puzzle::DebugTitle() const {
    return fmt::format("L{}: {}", PuzzleNumber(), Join(Letters, ""));
}

bool Puzzle::IsFake() const {
    return config == "f.a.k.e:FAKE:";
}

int Puzzle::CoinsForCompletion() const {
    const DesignInformation& design = *DesignInformation::Instance;
    // Bonus words do not count. At 0.5 a letter and a constant of 3, the targets CAT and CATS give
    // 7 * 0.5 + 3 = 6.5, which is rounded up to 7.
    const float forLetters = design.CoinsEarnedPerLevelPerLetter * static_cast<float>(Join(Targets, "").size());
    return Saturate(std::ceil(forLetters + static_cast<float>(design.CoinsEarnedPerLevelConstant)));
}

std::string Puzzle::GetPuzzleConfigChecksumString() const {
    return CrossModePuzzleConfig ? config + ' ' + CrossModePuzzleConfig->GetPuzzleConfigChecksumString() : config;
}

int Puzzle::GetTargetWordIndex(std::string_view word) const {
    return IndexIn(Targets, word);
}

int Puzzle::GetBonusWordIndex(std::string_view word) const {
    return IndexIn(OtherWords, word);
}

bool Puzzle::IsChallengeWord(std::string_view word) const {
    return IsIn(ChallengeWords, word);
}

// The span looks into this puzzle's own vector, so it must not outlive the puzzle.
std::span<const TargetLocation> Puzzle::TargetLocations() const {
    if (!CrossModePuzzleConfig) return {};
    return CrossModePuzzleConfig->TargetLocations;
}

void Puzzle::Check() const {
    using enum CheckErrorType;
    // Bonus words that can't be made count as warnings, which LogCheckError() drops.
    const auto report = [this](const Words& words, CheckErrorType type, const char* fault, auto isAtFault) {
        for (const std::string& word : words) {
            if (isAtFault(word)) LogCheckError(type, word + fault, type == BONUS_WORD_UNFORMABLE);
        }
    };
    // Repeats() has already picked out the words at fault, so nothing is left to test.
    const auto always = [](const std::string&) { return true; };
    const auto unformable = [this](const std::string& word) { return !CanSpell(word, Letters); };

    report(Targets, TARGET_WORD_UNFORMABLE, " can't be made", unformable);
    report(OtherWords, BONUS_WORD_UNFORMABLE, " can't be made", unformable);
    report(Targets, TARGET_WORD_IN_BONUS, " is in both target and bonus list",
           [this](const std::string& word) { return IsIn(OtherWords, word); });
    report(Repeats(Targets), DUPE_TARGET, " is in target list multiple times", always);
    report(Repeats(OtherWords), DUPE_BONUS, " is in bonus list multiple times", always);
    report(Targets, TOO_SHORT_WORD, " is too short",
           [this](const std::string& word) { return Count(word) < MinimumLetterWord; });
    report(ChallengeWords, CHALLENGE_WORD_NOT_IN_LIST, " is not in targets",
           [this](const std::string& word) { return !IsIn(Targets, word); });

    int shortest = NoShortestWord;
    for (const std::string& word : Targets) shortest = std::min(shortest, Count(word));
    // CATS and SCAT without the flag give 4 and are reported; adding CAT gives 3 and is fine. The
    // fake puzzle's one target has four letters and no flag, so it needs its own exception.
    if (shortest >= FourPlus && MinimumLetterWord != FourPlus && !IsFake()) {
        LogCheckError(SHOULD_BE_FOURPLUS_PUZZLE,
                      fmt::format("All words are {} or longer, but puzzle isn't 4+", shortest));
    }
}

void Puzzle::LogCheckError(CheckErrorType type, std::string_view detail, bool isWarning) const {
    if (isWarning) return;
    const std::string label = DebugPuzzleType.empty() ? "" : DebugPuzzleType + '\t';
    Log::Error("{}{}#{}\t{}\t{}\t{}", label, IsDailyPuzzle ? "Daily" : "Puzzle",
               IsDailyPuzzle ? DailyPuzzleNumber() : PuzzleNumber(), NameOf(type), detail, config);
}

}  // namespace quenzel
