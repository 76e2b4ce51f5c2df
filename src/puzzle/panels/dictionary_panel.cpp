/*
 * Shows one found word at a time with its meanings. Each way in, whether by word, by index or by
 * the step buttons, ends in the SetupDictionary that takes an index, which redraws the whole page
 * from foundWords and the design data.
 */
#include "puzzle/panels/dictionary_panel.h"

#include "base/json.h"
#include "engine/resources/localisation.h"
#include "state/design/design_information.h"
#include "state/helpers/lists.h"
#include "state/helpers/quenzel_extensions.h"

namespace quenzel {

Definitions ChooseDefinitions(const Json& entry) {
    // One empty group is there from the start, so the search for the largest has something to
    // return even when the entry has no definitions.
    std::vector<Definitions> bySource(1);
    for (const Json& definition : AsArray(Member(entry, "df"))) {
        const std::string source = AsText(Member(definition, "src"));
        auto group = std::ranges::find(bySource, source, &Definitions::source);
        if (group == bySource.end()) group = bySource.insert(group, {source});
        // Numbers run within each source: its third definition gets "3." even if other sources'
        // definitions lie between.
        group->lines.push_back(fmt::format("{}. ({}) {}", group->lines.size() + 1,
                                           AsText(Member(Member(definition, "pos"), "name")),
                                           AsText(Member(definition, "txt"))));
    }
    return *std::ranges::max_element(bySource, {}, [](const Definitions& group) { return group.lines.size(); });
}

void DictionaryPanel::SetupDictionary(std::vector<std::string> found, std::string_view word) {
    foundWords = std::move(found);
    SetupDictionary(std::max(IndexIn(foundWords, ToLower(word)), 0));
}

void DictionaryPanel::SetupDictionary(int selectedWordIndex) {
    const int count = Count(foundWords);
    NoWordsFoundState->SetActive(count == 0);
    WordsFoundState->SetActive(count > 0);
    if (count == 0) return;

    // Steps past either end wrap around: of 5 words, -1 selects 4 and 5 selects 0.
    SelectedWordIndex = (selectedWordIndex + count) % count;
    PrevWordButton->Object().SetActive(SelectedWordIndex > 0);
    NextWordButton->Object().SetActive(SelectedWordIndex < count - 1);
    const std::string& word = foundWords[SelectedWordIndex];
    DictionaryHeader->text = DictionaryWord->text = word;

    const Json* entry = DesignInformation::Instance->GetDefinition(ToUpper(word));
    Definitions definitions = entry ? ChooseDefinitions(*entry) : Definitions();
    if (definitions.lines.empty()) definitions.lines.push_back(Tr("NoDefinition"));
    QuenzelExtensions::DestroyAndClear(ShownDefinitions);
    for (std::string& line : definitions.lines) {
        ShownDefinitions.emplace_back(BuildDefinitionLine(*DictionaryScrollView->content, std::move(line)));
    }

    DictionaryDefinitionAttribution->text = definitions.source;
    // The new lines joined the page after these two, so both are moved to come behind the lines
    // again.
    DictionaryDefinitionAttribution->Object().BringToFront();
    WordnikAttribution->BringToFront();
    DictionaryScrollView->SetPosition(0);
}

}  // namespace quenzel
