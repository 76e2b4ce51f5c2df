/*
 * Builds sets of capitalised words from the SCOWL files or from one list file, and looks words up
 * in them. Both readers capitalise a word before they insert it, so Covers needs its word in
 * capitals too.
 */
#include "words/word_lists.h"

#include <algorithm>

#include "base/bad_input.h"
#include "base/files.h"
#include "base/text.h"

namespace quenzel {
namespace {

constexpr std::string_view ScowlFolder = "/usr/share/dict/scowl";

/// Rules out names, possessives and accents.
bool IsPlainWord(std::string_view word) {
    return !word.empty() && std::ranges::all_of(word, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

}  // namespace

WordSet ReadScowl(int largestSize, bool withBritishSpellings) {
    std::vector<std::string> spellings = {"english", "american"};
    if (withBritishSpellings) {
        spellings.insert(spellings.end(), {"british", "british_z", "variant_1", "british_variant_1"});
    }
    WordSet words;
    for (const std::string& spelling : spellings) {
        // Sizes go up in steps of 5, so a limit of 37 reads 10 to 35, and one below 10 reads
        // nothing and ends in BadInput.
        for (int size = 10; size <= largestSize; size += 5) {
            const std::string path = fmt::format("{}/{}-words.{}", ScowlFolder, spelling, size);
            if (!std::filesystem::exists(path)) continue;
            for (const std::string& word : Split(ReadFile(path), '\n')) {
                // The test comes before ToUpper because it accepts only lower case.
                if (IsPlainWord(word)) words.insert(ToUpper(word));
            }
        }
    }
    if (words.empty()) throw BadInput("{} holds no word lists", ScowlFolder);
    return words;
}

WordSet ReadWordList(const std::filesystem::path& path) {
    WordSet words;
    for (const std::string& line : Split(ReadFile(path), '\n')) {
        if (line.starts_with('#')) continue;
        for (const std::string& word : Split(line, ' ')) {
            if (!word.empty()) words.insert(ToUpper(word));
        }
    }
    return words;
}

bool Covers(const WordSet& list, std::string_view word) {
    // CATS is covered by CAT, but CAT is not covered by CATS.
    return list.contains(word) || (word.ends_with('S') && list.contains(word.substr(0, word.size() - 1)));
}

}  // namespace quenzel
