/*
 * Loads WordNet's nouns, verbs, adjectives and adverbs into memory once, then answers lookups from
 * there. A lookup works out the word's base forms in each category and follows the index's offsets
 * to lines of the raw data text. Each such line is dropped or becomes a sense, depending on its
 * spelling, its gloss and the blocked words. Sense numbers tie the index to the usage counts, by
 * which the result is sorted.
 */
#include "words/wordnet.h"

#include <algorithm>
#include <cctype>

#include "base/files.h"
#include "base/text.h"

namespace quenzel {
namespace {

// A rule that swaps the end of a word within one category, which must equal a name set in the
// WordNet constructor. Adverbs have no rule, so their base forms come only from the exceptions.
struct Ending {
    std::string_view category;
    std::string_view inflected;
    std::string_view base;
};

/// Regular inflections. The first that leads to a known word holds, so that HOPED comes from HOPE and not from HOP.
constexpr Ending Endings[] = {
    {"noun", "s", ""},         {"noun", "ses", "s"},    {"noun", "xes", "x"},    {"noun", "zes", "z"},
    {"noun", "ches", "ch"},    {"noun", "shes", "sh"},  {"noun", "men", "man"},  {"noun", "ies", "y"},
    {"verb", "s", ""},         {"verb", "ies", "y"},    {"verb", "es", ""},      {"verb", "ed", "e"},
    {"verb", "ed", ""},        {"verb", "ing", "e"},    {"verb", "ing", ""},     {"adjective", "er", "e"},
    {"adjective", "est", "e"}, {"adjective", "er", ""}, {"adjective", "est", ""}};

/// Pointers to the usage domains of ethnic slurs, obscenities and disparagement.
constexpr std::string_view OffensiveDomains[] = {";u 06718862", ";u 07124340", ";u 06717170"};
/// Most offensive senses are marked only by their wording.
constexpr std::string_view OffensiveWordings[] = {"offensive term",
                                                  "offensive name",
                                                  "offensive word",
                                                  "(offensive",
                                                  "vulgar",
                                                  "obscene",
                                                  "derogatory",
                                                  "disparaging",
                                                  "pejorative",
                                                  "ethnic slur",
                                                  "street name",
                                                  "sexual",
                                                  "have sex",
                                                  "homosexual",
                                                  "prostitut",
                                                  "promiscu",
                                                  "masturbat",
                                                  "penis",
                                                  "genital",
                                                  "intercourse",
                                                  "copulat",
                                                  "subnormal",
                                                  "mentally defici",
                                                  "effeminate",
                                                  "unattractive",
                                                  "adulter",
                                                  "erotic",
                                                  "slang for",
                                                  "considered offensive",
                                                  "mentally irregular",
                                                  "seductive",
                                                  "sex appeal",
                                                  "spiteful woman",
                                                  "term for a woman",
                                                  "attractive young wom",
                                                  "woman who talks",
                                                  "Negro",
                                                  "Gypsy"};

// The text is kept whole, licence included, because the index gives offsets from the start of the
// file.
std::string ReadDatabaseFile(std::string_view name) {
    return ReadFile(std::filesystem::path("/usr/share/wordnet") / name);
}

/// The fields of each line. The licence at the top of a file is indented.
std::vector<std::vector<std::string>> ReadRecords(std::string_view name) {
    std::vector<std::vector<std::string>> records;
    for (const std::string& line : Split(ReadDatabaseFile(name), '\n')) {
        // The trim keeps blanks at the end of a line from counting as fields, which matters
        // because the constructor takes offsets from the end of the record.
        if (!line.empty() && line[0] != ' ') records.push_back(Split(Trim(line), ' '));
    }
    return records;
}

/// Whether the synset has the word in just this case, and is no person or place. Adjectives may carry a mark:
/// "galore(ip)".
bool Lists(std::string_view synset, const std::string& lemma) {
    if (synset.find(" @i ") != std::string_view::npos && std::isupper(lemma[0]) != 0) return false;
    return synset.find(" " + lemma + " ") != std::string_view::npos ||
           synset.find(" " + lemma + "(") != std::string_view::npos;
}

// Cuts the gloss at its first quotation mark, then strips the separators left at the end: 'a small
// dog; "my dog"' becomes 'a small dog'. A gloss with nothing before the quotation comes out empty,
// since npos + 1 is 0, and AddSenses skips it.
std::string WithoutExamples(std::string_view gloss) {
    gloss = gloss.substr(0, gloss.find('"'));
    gloss = gloss.substr(0, gloss.find_last_not_of(" ;:,(") + 1);
    return ReplaceAll(Trim(gloss), "`", "'");
}

}  // namespace

WordNet::WordNet(WordSet blocked) : blocked(std::move(blocked)) {
    constexpr std::array Names = {"noun", "verb", "adjective", "adverb"};
    constexpr std::array FileNames = {"noun", "verb", "adj", "adv"};
    // Names, FileNames and categories share one order, which ReadFrequencies also relies on when
    // it turns a kind into a position.
    for (std::size_t i = 0; i < categories.size(); ++i) {
        Category& category = categories[i];
        category.name = Names[i];
        category.data = ReadDatabaseFile(fmt::format("data.{}", FileNames[i]));
        for (const auto& fields : ReadRecords(fmt::format("index.{}", FileNames[i]))) {
            // The number of pointer symbols before the offsets varies, so the offsets are counted
            // from the end: a third field of 2 keeps the last two fields.
            const int senseCount = ParseInt(fields.at(2)).value_or(0);
            category.index[fields[0]].assign(fields.end() - senseCount, fields.end());
        }
        for (const auto& fields : ReadRecords(fmt::format("{}.exc", FileNames[i]))) {
            category.exceptions[fields[0]].assign(fields.begin() + 1, fields.end());
        }
    }
    ReadFrequencies();
}

void WordNet::ReadFrequencies() {
    // A line reads "lemma%kind:... senseNumber count". Kinds 1 to 4 are the categories, and 5 is more adjectives.
    for (const auto& fields : ReadRecords("cntlist.rev")) {
        const std::size_t mark = fields[0].find('%');
        const int kind = fields[0].at(mark + 1) - '0';
        // Kind 1 goes to position 0 and kind 4 to position 3, while 5 joins the adjectives at 2.
        // Any other kind makes at() throw.
        auto& senses = categories.at(kind == 5 ? 2 : kind - 1).frequencies[fields[0].substr(0, mark)];
        senses[ParseInt(fields.at(1)).value_or(0)] = ParseInt(fields.at(2)).value_or(0);
    }
}

// The word itself comes first, even when the index lacks it, followed by its irregular bases or
// else by at most one regular base. AddSenses passes over a form that the index lacks.
std::vector<std::string> WordNet::BaseForms(const Category& category, const std::string& word) {
    std::vector<std::string> forms = {word};
    if (const auto irregular = category.exceptions.find(word); irregular != category.exceptions.end()) {
        // An exception that names the word as its own base is left out, or its senses would be
        // added twice.
        std::ranges::remove_copy(irregular->second, std::back_inserter(forms), word);
        return forms;
    }
    // A word in its own right is seldom a comparative too: NUMBER is not "more numb".
    if (word.ends_with("ss") || (category.name == "adjective" && category.index.contains(word))) return forms;
    // For the noun "ponies" the first rule gives "ponie", which the index lacks, and the search
    // goes on until "ies" gives "pony".
    for (const Ending& ending : Endings) {
        if (ending.category != category.name || !word.ends_with(ending.inflected)) continue;
        const std::string base = word.substr(0, word.size() - ending.inflected.size()).append(ending.base);
        // A verb that ends in EE takes a D too, but SEED is no form of SEE.
        const bool isFalseFriend = word.ends_with("eed") && word.size() == 4;
        // Only four-letter words are held back by the EED test: "agreed" still becomes "agree".
        // The length check keeps "as" from becoming "a".
        if (base.size() < 2 || isFalseFriend || !category.index.contains(base)) continue;
        forms.push_back(base);
        break;
    }
    return forms;
}

bool WordNet::IsOffensive(std::string_view pointers, std::string_view gloss) const {
    const auto within = [](std::string_view text) {
        return [text](std::string_view mark) { return text.find(mark) != std::string_view::npos; };
    };
    // A wording must begin a word, so that "asexual" and "congenital" are not taken for what they contain.
    const auto beginsAWordOf = [](std::string_view text) {
        return [text](std::string_view mark) {
            // The search goes on after a hit in mid-word: in "asexual or sexual" the hit at 1
            // follows a letter, but the one at 11 follows a blank and counts. What comes after the
            // mark is not checked, so "adulter" also finds "adultery".
            for (auto at = text.find(mark); at != std::string_view::npos; at = text.find(mark, at + 1)) {
                if (at == 0 || std::isalpha(static_cast<unsigned char>(text[at - 1])) == 0) return true;
            }
            return false;
        };
    };
    if (std::ranges::any_of(OffensiveDomains, within(pointers))) return true;
    if (std::ranges::any_of(OffensiveWordings, beginsAWordOf(gloss))) return true;

    std::string words = ToUpper(gloss);
    std::ranges::replace_if(
        words, [](unsigned char letter) { return std::isalpha(letter) == 0; }, ' ');
    return std::ranges::any_of(Split(words, ' '), [&](const std::string& word) { return Covers(blocked, word); });
}

// Appends the senses of one lemma in index order. The lower-case lemma is the key into the tables,
// while the spelling is what must stand in the synset; the two differ only in the capitalised
// search.
void WordNet::AddSenses(const Category& category, const std::string& lemma, const std::string& spelling,
                        std::vector<Sense>& senses) const {
    const auto offsets = category.index.find(lemma);
    if (offsets == category.index.end() || Covers(blocked, ToUpper(lemma))) return;
    const auto counts = category.frequencies.find(lemma);
    int number = 0;
    int ceiling = std::numeric_limits<int>::max();
    for (const std::string& offset : offsets->second) {
        // Numbers start at 1 and also count the senses skipped below, because the frequencies are
        // filed under WordNet's own numbering.
        ++number;
        std::string_view line = std::string_view(category.data).substr(ParseInt(offset).value_or(0));
        line = line.substr(0, line.find('\n'));
        const std::string_view synset = line.substr(0, line.find('|'));
        const std::string gloss = WithoutExamples(line.substr(synset.size() + 1));
        if (gloss.empty() || !Lists(synset, spelling) || IsOffensive(synset, gloss)) continue;

        // The counts are older than the index, so where they disagree the index's order holds.
        const bool isCounted = counts != category.frequencies.end() && counts->second.contains(number);
        // Counts of 5, 8, none and 2 become 5, 5, 0 and 0. The figures never rise within a lemma,
        // so the stable sort in Senses cannot put a later sense before an earlier one.
        ceiling = std::min(ceiling, isCounted ? counts->second.at(number) : 0);
        senses.push_back({lemma, category.name, gloss, ceiling});
    }
}

std::vector<Sense> WordNet::Senses(std::string_view word) const {
    std::vector<Sense> senses;
    for (const Category& category : categories) {
        for (const std::string& lemma : BaseForms(category, ToLower(word))) AddSenses(category, lemma, lemma, senses);
    }
    // The word needs at least one letter here, as substr(1) throws on an empty view.
    if (senses.empty()) {
        // WordNet gives some ordinary words a capital: "Braille".
        const std::string capitalised = ToUpper(word.substr(0, 1)) + ToLower(word.substr(1));
        // The tables are still searched in lower case, but no base forms are tried, so a
        // capitalised plural finds nothing unless it is listed itself.
        for (const Category& category : categories) AddSenses(category, ToLower(word), capitalised, senses);
    }
    // Equal frequencies keep the order of the categories, so 5 and 0 for a noun and 5 for a verb
    // come out as noun, verb, noun.
    std::ranges::stable_sort(senses, std::greater(), &Sense::frequency);
    return senses;
}

}  // namespace quenzel
