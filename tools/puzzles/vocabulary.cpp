#include "puzzles/vocabulary.h"

#include "base/text.h"
#include "words/wordnet.h"

namespace quenzel {
namespace {

constexpr std::size_t ShortestWord = 3;
constexpr std::size_t LongestWord = 7;

/// SCOWL's sizes.
constexpr int CommonestSize = 10;
constexpr int EverydaySize = 20;
constexpr int DictionarySize = 70;

constexpr int LessCommonStretch = 2;
constexpr int InflectionStretch = 5;
/// Finding a word again with an S on it is the least fun of all.
constexpr int AddedSStretch = 12;

/// None for a word that is not fit to ask for: one without a sense, or a form of a word that is not a target itself,
/// or a verb form of a word that is hardly ever a verb ("TREED").
std::optional<int> InflectionStretchOf(const std::string& word, const std::vector<Sense>& senses,
                                       const WordSet& unwanted) {
    if (senses.empty()) return std::nullopt;
    const std::string base = ToUpper(senses.front().lemma);
    if (base == word) return 0;
    if (Covers(unwanted, base)) return std::nullopt;
    if (word.ends_with('S')) return AddedSStretch;
    if (!word.ends_with("ED") && !word.ends_with("ING")) return LessCommonStretch;
    return senses.front().frequency > 0 ? std::optional(InflectionStretch) : std::nullopt;
}

}  // namespace

Vocabulary ReadVocabulary(const std::filesystem::path& listsFolder) {
    const WordSet blocked = ReadWordList(listsFolder / "blocked.txt");
    const WordSet unwanted = ReadWordList(listsFolder / "not_targets.txt");
    const WordSet commonest = ReadScowl(CommonestSize, false);
    WordSet everyday = ReadScowl(EverydaySize, false);
    everyday.merge(ReadWordList(listsFolder / "familiar.txt"));
    const WordNet wordNet(blocked);

    Vocabulary vocabulary;
    for (const std::string& word : ReadScowl(DictionarySize, true)) {
        if (word.size() < ShortestWord || word.size() > LongestWord || Covers(blocked, word)) continue;
        vocabulary.accepted.insert(word);
        if (!everyday.contains(word) || Covers(unwanted, word)) continue;
        if (const auto stretch = InflectionStretchOf(word, wordNet.Senses(word), unwanted)) {
            vocabulary.targets[word] = *stretch + (commonest.contains(word) ? 0 : LessCommonStretch);
        }
    }
    return vocabulary;
}

}  // namespace quenzel
