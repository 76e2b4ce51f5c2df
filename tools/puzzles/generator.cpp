/*
 * Turns one plan at a time into a finished puzzle in JSON. Letters in alphabetical order are the
 * key that brings anagrams together, both for the racks of tiles and for looking up what a rack
 * spells. For a plan, the racks that suit it are scored and tried from the cheapest up until one
 * can be arranged; that rack is then taken and its words begin their rest. Scoring draws from the
 * shared random, so the order of the calls shapes later puzzles. Hand-picked words have to be
 * reserved first, or an earlier plan could use up their letters.
 */
#include "puzzles/generator.h"

#include <algorithm>

#include "base/bad_input.h"
#include "base/json.h"
#include "base/text.h"

namespace quenzel {
namespace {

constexpr int CrosswordMode = 2;

/// A word that was just used costs this much more, and a little less with each puzzle since.
constexpr int RepeatCost = 30;
constexpr int PuzzlesOfRest = 45;
/// There are few three-letter words, and every puzzle wants some.
constexpr int ShortWordRepeatCost = 10;
// A rested key word with a stretch of 2 adds 8 to the cost of its choice, where any other word on
// the board would add 2.
constexpr int KeyWordWeight = 4;
/// A player who finds everyday words wants them on the board, so tiles that spell many more than it holds cost more.
constexpr int LeftOverCost = 3;
constexpr int WordJitter = 4;
constexpr int RackJitter = 12;

std::string Sorted(std::string letters) {
    std::ranges::sort(letters);
    return letters;
}

/// Every choice of some of the letters, in their order.
std::set<std::string> Selections(const std::string& letters) {
    std::set<std::string> selections;
    for (unsigned mask = 1; mask < 1u << letters.size(); ++mask) {
        std::string selection;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            if ((mask >> i & 1) != 0) selection += letters[i];
        }
        // Equal letters reach the same selection through several masks, and the set keeps one: ARR
        // has 7 masks but 5 selections.
        selections.insert(selection);
    }
    return selections;
}

// Sorting the tiles makes each selection sorted too, as the keys of `anagrams` are. A word sits
// under one key, so none is found twice.
std::vector<std::string> WordsOf(const std::string& tiles,
                                 const std::map<std::string, std::vector<std::string>>& anagrams) {
    std::vector<std::string> words;
    for (const std::string& selection : Selections(Sorted(tiles))) {
        const auto found = anagrams.find(selection);
        if (found != anagrams.end()) words.insert(words.end(), found->second.begin(), found->second.end());
    }
    return words;
}

bool IsShorterOrEarlier(const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

bool DiffersByAnS(const std::string& a, const std::string& b) {
    return a + "S" == b || b + "S" == a;
}

// Needs at least `plan.words` words, which Consider sees to. A word list takes exactly the best
// ones and leaves them at the default position; a crossword may reach further down the list.
std::optional<std::vector<Placement>> Arrange(const PuzzlePlan& plan, std::span<const std::string> words,
                                              Random& random) {
    std::optional<std::vector<Placement>> targets;
    if (plan.isWordList) {
        targets.emplace();
        for (const std::string& word : words.first(plan.words)) targets->push_back({word});
    } else {
        targets = LayOutCrossword(words, plan.words, random);
    }
    // A puzzle without a three-letter word has to be announced as four-plus.
    const auto isShort = [](const Placement& target) { return target.word.size() == 3; };
    if (targets && !plan.isFourPlus && std::ranges::none_of(*targets, isShort)) return std::nullopt;
    return targets;
}

std::string LayoutText(const std::vector<Placement>& targets) {
    std::vector<std::string> entries;
    for (const auto& [word, column, row, isAcross] : targets) {
        entries.push_back(fmt::format("{}:{},{},{}", word, column, row, isAcross ? 'H' : 'V'));
    }
    return Join(entries, "_");
}

}  // namespace

// The move empties the parameter, so the body reads the member instead.
PuzzleGenerator::PuzzleGenerator(Vocabulary words, std::uint64_t seed) : vocabulary(std::move(words)), random(seed) {
    for (const std::string& word : vocabulary.accepted) anagrams[Sorted(word)].push_back(word);
    for (const auto& [word, stretch] : vocabulary.targets) {
        Rack& rack = racks[Sorted(word)];
        // Only a strictly plainer word takes over, so among equals the alphabetically first stays
        // the key word.
        if (rack.keyWord.empty() || stretch < vocabulary.targets.at(rack.keyWord)) rack.keyWord = word;
    }
    for (auto& [letters, rack] : racks) {
        rack.targets = WordsOf(letters, anagrams);
        // The key word stays in this list. Reserve can therefore name another one without
        // rebuilding it, and Consider skips whichever is current.
        std::erase_if(rack.targets, [&](const std::string& word) { return !vocabulary.targets.contains(word); });
    }
}

void PuzzleGenerator::Reserve(std::string_view keyWord) {
    // The constructor made a rack for every target, so past this check the lookup below finds one.
    if (!vocabulary.targets.contains(std::string(keyWord))) throw BadInput("{} cannot be a target", keyWord);
    Rack& rack = racks.at(Sorted(std::string(keyWord)));
    rack.keyWord = keyWord;
    // Choices ignores this flag when a plan names its key word, which is how the reserved letters
    // still reach that plan.
    rack.isTaken = true;
}

int PuzzleGenerator::Cost(const std::string& word) const {
    const auto used = lastUsed.find(word);
    // Full right after use and gone after 45 puzzles. With 15 puzzles made since, 30 are left,
    // which adds 30 * 30 / 45 = 20 for a long word and 10 * 30 / 45 = 6 for a three-letter one.
    const int restLeft = used == lastUsed.end() ? 0 : std::max(0, PuzzlesOfRest - (made - used->second));
    const int repeatCost = word.size() == 3 ? ShortWordRepeatCost : RepeatCost;
    return vocabulary.targets.at(word) + repeatCost * restLeft / PuzzlesOfRest;
}

std::optional<PuzzleGenerator::Choice> PuzzleGenerator::Consider(Rack& rack, const PuzzlePlan& plan) {
    std::vector<std::pair<int, std::string>> ranked;
    for (const std::string& word : rack.targets) {
        if (word == rack.keyWord || (plan.isFourPlus && word.size() < 4)) continue;
        ranked.emplace_back(Cost(word) + random.Int(0, WordJitter), word);
    }
    std::ranges::sort(ranked);
    // Its best short word is every puzzle's way in.
    const auto opener = std::ranges::find_if(ranked, [](const auto& entry) { return entry.second.size() == 3; });
    // Moves the opener to the front and keeps the others in their order. A four-plus plan has
    // none, as the loop above dropped the short words.
    if (opener != ranked.end()) std::rotate(ranked.begin(), opener, opener + 1);

    Choice choice{&rack, {rack.keyWord}, KeyWordWeight * Cost(rack.keyWord) + random.Int(0, RackJitter)};
    for (const auto& [cost, word] : ranked) {
        // The cheaper of such a pair comes first and shuts the other out; the key word, already in
        // the list, shuts out its own partner.
        if (std::ranges::any_of(choice.words, std::bind_front(DiffersByAnS, word))) continue;
        choice.words.push_back(word);
        // The size already counts the new word and the key word. With `plan.words` at 4, three
        // more words add their own cost and each one after them adds 3.
        choice.cost += std::ssize(choice.words) <= plan.words ? cost : LeftOverCost;
    }
    if (std::ssize(choice.words) < plan.words) return std::nullopt;
    return choice;
}

std::vector<PuzzleGenerator::Choice> PuzzleGenerator::Choices(const PuzzlePlan& plan) {
    std::vector<Choice> choices;
    for (auto& [letters, rack] : racks) {
        const bool suits =
            plan.keyWord.empty() ? !rack.isTaken && std::ssize(letters) == plan.tiles : rack.keyWord == plan.keyWord;
        if (!suits) continue;
        if (auto choice = Consider(rack, plan)) choices.push_back(std::move(*choice));
    }
    // Stable, so that equal costs keep the alphabetical order of their letters.
    std::ranges::stable_sort(choices, {}, &Choice::cost);
    return choices;
}

/// In an order that does not give the key word away, if there is one.
std::string PuzzleGenerator::ShuffledTiles(std::string tiles) {
    constexpr int Tries = 20;
    // The key word is itself accepted, so it is shuffled at least once. Any accepted anagram is
    // refused as well; after the last try the tiles stay as they fell.
    for (int i = 0; i < Tries && vocabulary.accepted.contains(tiles); ++i) {
        for (int k = static_cast<int>(tiles.size()); k > 1; --k) std::swap(tiles[k - 1], tiles[random.Int(0, k)]);
    }
    return fmt::format("{}", fmt::join(tiles, "."));
}

Json PuzzleGenerator::Write(const PuzzlePlan& plan, const std::string& keyWord, std::vector<Placement> targets) {
    // Both the word list and the layout text follow this order, and it puts the longest word last,
    // where the challenge picks it up.
    std::ranges::sort(targets, IsShorterOrEarlier, &Placement::word);
    std::vector<std::string> targetWords;
    // Starts from every accepted word that the tiles spell, not just the targets, and loses those
    // on the board below.
    std::vector<std::string> bonusWords = WordsOf(keyWord, anagrams);
    for (const Placement& target : targets) {
        targetWords.push_back(target.word);
        std::erase(bonusWords, target.word);
    }
    std::ranges::sort(bonusWords, IsShorterOrEarlier);

    Json puzzle;
    puzzle["P"] = fmt::format("{}:{}:{}", ShuffledTiles(keyWord), Join(targetWords, "_"), Join(bonusWords, "_"));
    if (plan.isFourPlus) puzzle["4+"] = true;
    if (plan.hasChallenge) puzzle["C"] = targetWords.back();
    if (!plan.isWordList) {
        puzzle["PM"] = CrosswordMode;
        puzzle["CP"] = LayoutText(targets);
    }
    return puzzle;
}

Json PuzzleGenerator::Make(const PuzzlePlan& plan) {
    for (const Choice& choice : Choices(plan)) {
        const auto targets = Arrange(plan, choice.words, random);
        if (!targets) continue;
        choice.rack->isTaken = true;
        // Counted before the words are stamped, so that each bears its own puzzle's number. A
        // choice that could not be arranged has left no mark on the racks or the rests.
        ++made;
        for (const Placement& target : *targets) lastUsed[target.word] = made;
        return Write(plan, choice.rack->keyWord, *targets);
    }
    throw BadInput("no {} tiles are left that give puzzle {} its {} words", plan.tiles, made + 1, plan.words);
}

}  // namespace quenzel
