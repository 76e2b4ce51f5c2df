#pragma once

#include <string>
#include <vector>

#include "base/json_fwd.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace quenzel {

struct Definitions {
    /// The dictionary that they come from.
    std::string source;
    /// "1. (noun) a small boat"
    std::vector<std::string> lines;
};

/// Those of an entry's definitions that come from the source which gives the most; of equals, the first.
Definitions ChooseDefinitions(const Json& entry);

/// Shows what the words found so far mean, one at a time.
class DictionaryPanel : public Component {
public:
    /// Opens on the word, or on the first if it is not among those found, which are in lower case.
    void SetupDictionary(std::vector<std::string> found, std::string_view word);
    void SetupDictionary(int selectedWordIndex);
    void NextWord() { SetupDictionary(SelectedWordIndex + 1); }
    void PrevWord() { SetupDictionary(SelectedWordIndex - 1); }

    Ref<SceneObject> DictionaryState, NoWordsFoundState, WordsFoundState, WordnikAttribution;
    Ref<Button> PrevWordButton, NextWordButton;
    Ref<Text> DictionaryHeader, DictionaryWord, DictionaryDefinitionAttribution;
    Ref<ScrollView> DictionaryScrollView;

private:
    std::vector<std::string> foundWords;
    std::vector<Ref<Text>> ShownDefinitions;
    int SelectedWordIndex = 0;
};

/// It starts hidden.
DictionaryPanel& BuildDictionaryPanel(SceneObject& parent, Action close);
Text& BuildDefinitionLine(SceneObject& parent, std::string text);

}  // namespace quenzel
