/*
 * Builds the dictionary, bonus word and treasure panels and stores their parts in DictionaryPanel
 * and WordLists, which fill them later. The panels share AddPanel, which gives a hidden root to
 * switch on and a body to put contents in. Parts have to be stored here before the components'
 * methods use them.
 */
#include "engine/engine.h"
#include "puzzle/panels/dictionary_panel.h"
#include "puzzle/panels/word_lists.h"
#include "puzzle/puzzle_scene.h"
#include "ui/root/frame_rate.h"
#include "ui/theme/theme.h"
#include "ui/widgets/modify_text.h"

namespace quenzel {
namespace {

using theme::Role;

// The root is what gets shown and hidden; the body, inside the dialog frame, takes the contents.
// Both are references to objects in the scene, not owned here.
struct PanelParts {
    SceneObject& root;
    SceneObject& body;
};

/// Holds the smooth rate while a panel pops in.
class SmoothEntrance : public Component {
public:
    // This runs each time the panel is switched on, so every entrance takes a hold of its own.
    void OnEnable() override { Run(Hold()); }

private:
    static Routine Hold() {
        // The hold lives in the coroutine's frame, so it lasts across the wait and is let go when
        // the routine ends. It needs a name, as an unnamed temporary would be gone before the wait
        // began.
        const HoldFrameRate smooth("PanelIn");
        co_await Seconds(theme::PopSeconds);
    }
};

/// A dialog that is part of the screen: hidden at first, it pops in each time it is shown.
PanelParts AddPanel(SceneObject& parent, std::string title, Role role, Action close) {
    SceneObject& root = parent.AddChild("Panel").Fill();
    const theme::DialogFrame frame = theme::BuildDialogFrame(root, std::move(title), {.titleRole = role});
    frame.close->OnClick(std::move(close)).sound.clear();
    theme::PopsIn(frame.body);
    root.Add<SmoothEntrance>();
    // The root is hidden only after the frame and its components are in place, and callers add
    // their contents while it is hidden.
    return {root.SetActive(false), frame.body};
}

/// Makes a list as tall as what it holds, up to a height beyond which it scrolls.
class FitsContent : public Layout {
public:
    // The view and the note are kept as references, so they must live as long as this layout.
    FitsContent(ScrollView& view, SceneObject& note, float tallest) : view(view), note(note), tallest(tallest) {}

    void Arrange() override {
        // Both are laid out first, because the height below is taken from their sizes.
        RebuildLayout(*view.content);
        RebuildLayout(note);
        // A visible note means the list is empty, so the note's height counts instead of the
        // content's.
        const float held = note.IsActive() ? note.Size().y : view.content->Size().y;
        // With a limit of 760, contents of 500 give a height of 540, while contents of 720 or more
        // give 760.
        Object().SetHeight(std::min(held + 40, tallest));
    }
    // Arrange sets only this object's own height and leaves the children where they are.
    bool PlacesChildren() const override { return false; }

private:
    ScrollView& view;
    SceneObject& note;
    float tallest;
};

SceneObject& AddSection(SceneObject& body, std::string name) {
    return AddColumn(body, std::move(name), {.spacing = 32, .stretches = true, .fitsLength = true});
}

/// What stands in for a list with nothing in it.
SceneObject& AddEmptyNote(SceneObject& parent, std::string picture, std::string text) {
    SceneObject& note = AddSection(parent, "Empty");
    theme::Icon(note, std::move(picture), 300);
    theme::Paragraph(note, std::move(text));
    return note;
}

void AddWordStepper(DictionaryPanel& panel, SceneObject& parent) {
    SceneObject& bar = parent.AddChild("Stepper").SetHeight(170);
    theme::Well(bar, BoxStyle::Round);
    panel.DictionaryHeader = theme::TextBox(bar, "", theme::InkText(96), {700, 150});
    panel.DictionaryHeader->Object().Add<ModifyText>().caseModificationEnabled = true;

    auto& previous = theme::RoundButton(bar, "Previous", "glyphs/back", Role::Navigate, 130);
    previous.OnClick(panel, &DictionaryPanel::PrevWord).Object().At(Anchor::Left, {86, 0});
    panel.PrevWordButton = previous;
    auto& next = theme::RoundButton(bar, "Next", "glyphs/back", Role::Navigate, 130);
    next.OnClick(panel, &DictionaryPanel::NextWord).Object().At(Anchor::Right, {-86, 0});
    // Both buttons use the back glyph; mirrored, it points forward.
    next.glyph->Object().scale.x = -1;
    panel.NextWordButton = next;
}

void AddBonusList(WordLists& lists, PuzzleScene& scene) {
    auto [root, body] =
        AddPanel(lists.Object(), Tr("BonusWords"), Role::Reward, {scene, &PuzzleScene::ToggleBonusList});
    lists.BonusWordsState = root;
    theme::Paragraph(body, Tr("BonusWordsAbout"));

    ScrollView& view = theme::ScrollList(body, 760);
    theme::Well(view.Object());
    // The cell size matches the buttons that BuildBonusWord makes. Three cells of 330 and two gaps
    // of 22 take up 1034 across.
    const GridStyle grid{
        .cellSize = {330, 136}, .columns = 3, .spacing = Vec2(22), .padding = {.top = 16}, .fitsHeight = true};
    lists.bonusWordParent = AddGrid(*view.content, "Words", grid);
    // The note sits beside the scrolled content, not in it, so the grid holds nothing but words
    // and the two can be measured apart.
    lists.noBonusWords = AddEmptyNote(view.Object(), "icons/word", Tr("NoBonusWords")).SetWidth(900);
    view.Object().Add<FitsContent>(view, *lists.noBonusWords, 760);
}

void AddLootList(WordLists& lists, PuzzleScene& scene) {
    auto [root, body] = AddPanel(lists.Object(), Tr("Treasure"), Role::Reward, {scene, &PuzzleScene::ToggleLootList});
    lists.LootState = root;
    SceneObject& well = body.AddChild("Well").SetHeight(620);
    theme::WaterWell(well, 44);
    theme::Icon(well, "icons/chest_open", 300).Object().At(Anchor::Top, {0, -170});
    lists.lootParent = theme::Row(well, 280).At(Anchor::Center, {0, -150});
    // The note takes the same spot as the row of loot, since UpdateRewards shows it only when
    // there are no cells.
    lists.noLoot = theme::Label(well, Tr("NoTreasure"), theme::WaterText(68)).Object().At(Anchor::Center, {0, -150});
    theme::Paragraph(body, Tr("TreasureAbout"));
    // Without the debug option no label is added here, and the loop over the labels in
    // UpdateRewards has nothing to write to.
    if (Engine::Get().Options().debug)
        lists.RewardsLabels.emplace_back(theme::Paragraph(body, "", theme::SoftText(40)));
}

}  // namespace

Text& BuildDefinitionLine(SceneObject& parent, std::string text) {
    return theme::Paragraph(parent, std::move(text), theme::Aligned(theme::BodyText(54), Anchor::Left));
}

DictionaryPanel& BuildDictionaryPanel(SceneObject& parent, Action close) {
    auto [root, body] = AddPanel(parent, Tr("Dictionary"), Role::Navigate, std::move(close));
    auto& panel = root.Add<DictionaryPanel>();
    panel.DictionaryState = root;
    // This note and the section below share the body. SetupDictionary shows one of them and hides
    // the other, depending on whether there are words.
    panel.NoWordsFoundState = AddEmptyNote(body, "icons/book", Tr("NoWordsYet"));

    SceneObject& found = AddSection(body, "Found");
    panel.WordsFoundState = found;
    AddWordStepper(panel, found);
    panel.DictionaryScrollView = theme::ScrollList(found, 1040, 28);
    // The page starts with the word, the attribution and the icon. Definition lines are added to
    // it later, which is why SetupDictionary reorders the last two each time.
    SceneObject& page = *panel.DictionaryScrollView->content;
    const Color blue = theme::ColorsOf(Role::Navigate).lip;
    panel.DictionaryWord = theme::Heading(page, "", theme::Aligned(theme::InkText(68, blue), Anchor::Left));
    panel.DictionaryDefinitionAttribution = theme::Heading(page, "", theme::SoftText(40));
    panel.WordnikAttribution = theme::Icon(page, "icons/book", 110).Object();
    return panel;
}

SceneObject& BuildBonusWord(SceneObject& parent, std::string word, Action tapped) {
    // The word serves as both the object's name and its label.
    theme::FaceButton& button = theme::PillButton(parent, word, word, Role::Tile, {330, 136});
    button.label->Object().Fill(Insets::Sides(16));
    return button.OnClick(std::move(tapped)).Object();
}

WordLists& BuildWordLists(SceneObject& parent, PuzzleScene& scene) {
    auto& lists = parent.AddChild("Lists").Fill().Add<WordLists>();
    // The buttons of the bonus list call this when tapped, so it has to be set before a word can
    // be tapped.
    lists.wordTapped = {scene, &PuzzleScene::BonusWordWasTapped};
    AddBonusList(lists, scene);
    AddLootList(lists, scene);
    return lists;
}

}  // namespace quenzel
