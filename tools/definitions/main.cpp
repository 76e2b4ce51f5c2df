// Looks up every target and bonus word of the puzzles in WordNet and writes the game's definition files.

#include "base/files.h"
#include "base/json.h"
#include "base/text.h"
#include "common/tool.h"
#include "definitions/definitions.h"

namespace quenzel {
namespace {

void AddWordsOfPuzzles(const std::filesystem::path& path, WordSet& words) {
    const Json file = ParseJson(ReadFile(path), path.string());
    for (const Json& group : AsArray(Member(file, "Groups"))) {
        for (const Json& puzzle : AsArray(Member(group, "Puzzles"))) {
            const std::string config = AsText(Member(puzzle, "P"));
            // Drops everything up to the first colon. Without a colon, find gives npos, adding 1
            // wraps to 0, and the whole text is kept.
            const std::string afterLetters = config.substr(config.find(':') + 1);
            // Colons and underscores both separate words: "ABC:CAB_BAC:AB" yields CAB, BAC and AB.
            for (const std::string& word : Split(ReplaceAll(afterLetters, ":", "_"), '_')) {
                // Two separators in a row leave an empty piece, which must not get through, since
                // the file name is made from a word's first letter.
                if (!word.empty()) words.insert(word);
            }
        }
    }
}

void MakeDefinitions(const std::filesystem::path& source, const std::filesystem::path& out) {
    WordSet words;
    // Both puzzle files fill the same set, so their words end up together in the definition files.
    AddWordsOfPuzzles(source / "puzzles/progression.json", words);
    AddWordsOfPuzzles(source / "puzzles/daily.json", words);
    const WordNet wordNet(ReadWordList(source / "words/blocked.txt"));
    for (const auto& [name, bytes] : MakeDefinitionFiles(words, wordNet)) WriteFile(out / "definitions" / name, bytes);
}

}  // namespace
}  // namespace quenzel

int main(int argc, char** argv) {
    return quenzel::RunAssetTool(argc, argv, quenzel::MakeDefinitions);
}
