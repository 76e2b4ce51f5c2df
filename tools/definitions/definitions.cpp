/*
 * Turns a list of words into compressed JSON files of their WordNet definitions. For each word a
 * few senses are chosen, written as JSON entries and collected under a file name made from the
 * word's first letter and length. Once all words are in, each collection is compressed into the
 * bytes of one file.
 */
#include "definitions/definitions.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>

#include "base/json.h"
#include "base/text.h"

namespace quenzel {
namespace {

constexpr std::size_t MostSenses = 5;
constexpr int MostSensesOfAKind = 3;
constexpr std::string_view Source = "WordNet 3.0, Princeton University";

std::string Gzip(std::string text) {
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    constexpr int WithGzipHeader = MAX_WBITS + 16;
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, WithGzipHeader, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    // Room for the worst case, so that a single call with Z_FINISH can take the whole text.
    std::string packed(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(text.data());
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

/// The sense of an inflected form is led by its base word: "mouse: any of numerous small rodents".
Json Definition(const Sense& sense, std::string_view word) {
    const std::string text = sense.lemma == ToLower(word) ? sense.gloss : sense.lemma + ": " + sense.gloss;
    return {{"src", Source}, {"pos", {{"name", sense.partOfSpeech}}}, {"txt", text}};
}

}  // namespace

std::vector<Sense> ChooseSenses(const std::vector<Sense>& senses, std::string_view word) {
    // Each round takes the next sense of every base word and part of speech.
    std::vector<std::size_t> chosen;
    for (int round = 0; round < MostSensesOfAKind; ++round) {
        std::map<std::string, int> ranks;
        for (std::size_t i = 0; i < senses.size(); ++i) {
            const Sense& sense = senses[i];
            // Counts senses that are not taken as well, so a sense's rank is its place among those
            // of the same base word and part of speech.
            if (ranks[sense.lemma + sense.partOfSpeech]++ != round) continue;
            const bool isMainSense = round < 2 && sense.lemma == ToLower(word) && sense.partOfSpeech == "noun";
            // The very first sense passes here whatever its frequency, so the result is empty only
            // if the input is.
            const bool leads = round == 0 && (i == 0 || sense.lemma == ToLower(word));
            if (sense.frequency > 0 || isMainSense || leads) chosen.push_back(i);
        }
    }
    // The cut comes before the sort, so earlier rounds win. Three common noun senses followed by
    // three verb senses leave all three nouns and two verbs, back in their input order.
    chosen.resize(std::min(chosen.size(), MostSenses));
    std::ranges::sort(chosen);

    std::vector<Sense> result;
    for (const std::size_t i : chosen) result.push_back(senses[i]);
    return result;
}

std::map<std::string, std::string> MakeDefinitionFiles(const WordSet& words, const WordNet& wordNet) {
    std::map<std::string, Json> entries;
    for (const std::string& word : words) {
        Json definitions;
        for (const Sense& sense : ChooseSenses(wordNet.Senses(word), word)) {
            definitions.push_back(Definition(sense, word));
        }
        if (definitions.empty()) continue;
        // Needs a word that is not empty. "mouse" goes to "Wordnik-brokenUp-m_5.txt.gz".
        const std::string name = fmt::format("Wordnik-brokenUp-{}_{}.txt.gz", word[0], word.size());
        entries[name].push_back({{"word", word}, {"df", std::move(definitions)}});
    }
    std::map<std::string, std::string> files;
    for (const auto& [name, array] : entries) files[name] = Gzip(WriteJson(array));
    return files;
}

}  // namespace quenzel
