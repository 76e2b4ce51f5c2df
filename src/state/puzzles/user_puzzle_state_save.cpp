/*
 * Turns the progress in a puzzle into JSON and back. The restoring constructor registers the saved
 * words again, filters the hints against the words now found, reads the fish cells and lets
 * UpdateBoardFishCoordinates mend them. Words must come before hints, and both before that last
 * step, which depends on them for free cells and starting hints.
 */
#include "base/json.h"
#include "state/helpers/lists.h"
#include "state/helpers/saved_json.h"
#include "state/puzzles/user_puzzle_state.h"

namespace quenzel {
namespace {

constexpr int MillisecondsPerSecond = 1000;
constexpr int MostSavedKeys = 14;

Json WriteCells(const UserPuzzleState::FishCells& cells) {
    Json saved = Json::array();
    for (const auto& [fish, cell] : cells) saved.push_back({{"I", fish}, {"X", cell.x}, {"Y", cell.y}});
    return saved;
}

UserPuzzleState::FishCells ReadCells(const Json& saved) {
    UserPuzzleState::FishCells cells;
    for (const Json& entry : AsArray(saved)) {
        // If two entries name the same fish, the later one wins.
        cells[AsInt(Member(entry, "I"))] = {AsInt(Member(entry, "X")), AsInt(Member(entry, "Y"))};
    }
    return cells;
}

}  // namespace

UserPuzzleState::UserPuzzleState(const quenzel::Puzzle& puzzle, const Json& saved) : UserPuzzleState(puzzle) {
    // The scores come from the save, since words restored as untracked catch no fish and so bring
    // no points.
    Score = static_cast<float>(AsInt(Member(saved, "YS")));
    OpponentScore = static_cast<float>(AsInt(Member(saved, "OS")));
    RestoreWords(Member(saved, "W"));
    RestoreHints(Member(saved, "H"));
    EarnedRewards = ReadRewards(Member(saved, "R"));
    // Time is saved in whole seconds: 12700 ms is written as 12 and comes back as 12000.
    // Saturating keeps a huge saved number from overflowing.
    TimeSpentMS = SaturatingMultiply(AsInt(Member(saved, "TSMS")), MillisecondsPerSecond);
    FreeFishHints = AsInt(Member(saved, "FH"));
    HintsFound = AsInt(Member(saved, "HF"));
    // A save that does not mention the turn gives it to the player.
    isPlayersTurn = !HasMember(saved, "PT") || AsBool(Member(saved, "PT"));
    BoardFishCoordinates = ReadCells(Member(saved, "PBC"));
    if (HasOpponent()) OpponentFishCoordinates = ReadCells(Member(saved, "OBC"));
    SavedPuzleConfig = AsText(Member(saved, "SPC"));
    UpdateBoardFishCoordinates();
}

void UserPuzzleState::RestoreWords(const Json& saved) {
    const std::vector<std::string> words = ReadTexts(saved);
    // Words are saved in target order, which is not the order that the first level accepts.
    const auto opening = std::ranges::find_if(words, [this](const std::string& word) { return IsOpeningWord(word); });
    if (IsScriptedFirstLevel() && opening != words.end()) RegisterWord(*opening, false);
    for (const std::string& word : words) RegisterWord(word, false);
}

void UserPuzzleState::RestoreHints(const Json& saved) {
    HintIndexes.clear();
    for (const Json& pair : AsArray(saved)) {
        if (AsArray(pair).size() < 2) continue;
        const LetterIndex hint{AsInt(pair[0]), AsInt(pair[1])};
        // CanHint also refuses repeats and letters of found words. In a puzzle of three words with
        // word 0 unfound, the pairs [0,1], [0,1] and [9,0] leave one hint.
        if (CanHint(hint)) HintIndexes.push_back(hint);
    }
}

Json UserPuzzleState::AsJSONObject() const {
    Json saved = ObjectWithRoom(MostSavedKeys);
    saved["IsC"] = IsComplete;
    saved["IsR"] = IsRewarded;
    saved["W"] = PlayedWords();
    // The key appears only if there is a hint, as the first push creates the array.
    for (const LetterIndex hint : HintIndexes) saved["H"].push_back({hint.word, hint.letter});
    if (!EarnedRewards.empty()) saved["R"] = WriteRewards(EarnedRewards);
    saved["TSMS"] = TimeSpentMS / MillisecondsPerSecond;
    saved["FH"] = FreeFishHints;
    saved["HF"] = HintsFound;
    saved["YS"] = Saturate(Score);
    saved["OS"] = Saturate(OpponentScore);
    saved["PT"] = isPlayersTurn;
    if (!BoardFishCoordinates.empty()) saved["PBC"] = WriteCells(BoardFishCoordinates);
    if (!OpponentFishCoordinates.empty()) saved["OBC"] = WriteCells(OpponentFishCoordinates);
    saved["SPC"] = SavedPuzleConfig;
    return saved;
}

bool UserPuzzleState::DidPuzzleChangeChecksum() const {
    return Puzzle->GetPuzzleConfigChecksumString() != SavedPuzleConfig;
}

}  // namespace quenzel
