#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "words/word_lists.h"

namespace quenzel {

struct Sense {
    /// The base form that has this sense, in lower case: "mouse" for MICE.
    std::string lemma;
    std::string partOfSpeech;
    std::string gloss;
    /// How often the sense was met in WordNet's sample of real texts.
    int frequency = 0;
};

/// The installed WordNet database.
class WordNet {
public:
    /// Senses whose wording uses one of the `blocked` words are dropped, like those that WordNet marks as offensive.
    explicit WordNet(WordSet blocked);

    /// The senses of the word and of the words that it inflects, the commonest first, without names and abbreviations.
    std::vector<Sense> Senses(std::string_view word) const;

private:
    using Table = std::unordered_map<std::string, std::vector<std::string>>;

    /// Nouns, verbs, adjectives or adverbs.
    struct Category {
        std::string name;
        /// A lemma's senses, as offsets into `data`.
        Table index;
        /// The base forms of irregular inflections.
        Table exceptions;
        std::string data;
        /// By lemma and sense number.
        std::unordered_map<std::string, std::unordered_map<int, int>> frequencies;
    };

    static std::vector<std::string> BaseForms(const Category& category, const std::string& word);
    void ReadFrequencies();
    void AddSenses(const Category& category, const std::string& lemma, const std::string& spelling,
                   std::vector<Sense>& senses) const;
    bool IsOffensive(std::string_view pointers, std::string_view gloss) const;

    WordSet blocked;
    std::array<Category, 4> categories;
};

}  // namespace quenzel
