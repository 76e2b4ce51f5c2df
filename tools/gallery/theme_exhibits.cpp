/*
 * Lays out samples of the theme's widgets and brings up the UI manager's messages, to picture how
 * they look. The two widget scenes build on a canvas of their own, set sample values by hand and
 * wait briefly so that layout and effects are under way. The message scene borrows prompts that
 * UIManager already holds: it fills in the text, shows the prompt, takes the picture and then
 * mostly dismisses it, so that it does not lie over the next.
 */
#include "engine/scene/world.h"
#include "gallery/exhibits.h"
#include "ui/cells/loot_button.h"
#include "ui/cells/reward_cells.h"
#include "ui/root/ui_manager.h"
#include "ui/theme/theme.h"
#include "ui/widgets/feel_good_message.h"

namespace quenzel {
namespace {

using theme::Role;

// Hangs the samples on the world's root and not on a screen's scene, so they need no screen of
// their own.
SceneObject& AddSampleCanvas() {
    return AddCanvas(World::Get().Root(), "Samples", theme::Layer::Notice);
}

void ShowPanelParts(Stage& stage) {
    SceneObject& body = theme::BuildDialogFrame(AddSampleCanvas(), "On a panel").body;
    theme::Paragraph(body,
                     "A paragraph wraps, and can hold <b>bold</b> words and " + theme::Price(CurrencyType::Buck, 25));

    // The row and the card are one object: the card gives it a background, and the row lays out
    // what is added below.
    SceneObject& card = theme::Row(body, 360);
    theme::Card(card);
    // The well gets a fixed size, 300 on a side, which leaves the 260 icon a little room around
    // it.
    SceneObject& well = card.AddChild("Well").SetSize({300, 300});
    theme::WaterWell(well);
    theme::Icon(well, "fish/Clownfish", 260);
    BuildLootCell(card, 220, theme::Ground::Panel).Init({Reward::Type::Shell, 150});
    BuildEventRewardCell(card).Init({Reward::Type::Buck, 40}, false);
    BuildEventRewardCell(card).InitAdFree();

    auto bar = theme::ProgressBar(body, {900, 76});
    // The fill and the text are set apart and nothing ties them together, so they must be kept in
    // step by hand: 12 / 20 = 0.6.
    bar.controller.SetFill(0.6f);
    bar.text.text = "12 / 20";

    SceneObject& controls = theme::Row(body, 150);
    theme::Switch(controls, "On").SetToggleState(true);
    theme::Switch(controls, "Off");
    // Made inactive to show how a button looks when it cannot be pressed.
    theme::PillButton(controls, "Locked", "Locked", Role::Go, theme::SmallButton).SetInteractable(false);
    theme::ButtonPair(body, "Second", "First");
    theme::PillButton(body, "Buy", "Buy " + theme::Price(CurrencyType::Shell, 320), Role::Reward, theme::LargeButton);
    theme::LinkButton(body, "Link", "Not now");
    stage.Wait(0.5);
    stage.Picture("theme-panel");
}

void ShowWaterParts(Stage& stage) {
    SceneObject& canvas = AddSampleCanvas();
    theme::WaterWell(canvas, 0);
    SceneObject& column = AddColumn(canvas, "Column", {.spacing = 110}).Fill();

    SceneObject& counters = theme::Row(column, 140);
    theme::CurrencyCounter(counters, "Coins", CurrencyType::Shell);
    theme::CurrencyCounter(counters, "Gems", CurrencyType::Buck, 370, true);
    theme::CurrencyCounter(counters, "Energy", CurrencyType::Stamina);

    auto bar = theme::ProgressBar(column, {700, 68}, Role::Select, theme::Ground::Water);
    // The 3.0f matters: 3 / 7 in whole numbers is 0 and would leave the bar empty, where this
    // fills about 0.43 of it.
    bar.controller.SetFill(3.0f / 7);
    bar.text.text = "3 / 7";

    SceneObject& buttons = theme::Row(column, 200, 80);
    // The button's scene object is kept, because the badge and the caption are attached to it
    // afterwards.
    SceneObject& fish = theme::RoundButton(buttons, "Fish", "glyphs/fish", Role::Select).Object();
    theme::Badge(fish, "2");
    theme::CaptionBelow(fish, "Fish");
    SceneObject& hint = theme::RoundButton(buttons, "Hint", "glyphs/bulb", Role::Go).Object();
    theme::Tag(hint, theme::Price(CurrencyType::Buck, 25)).object.At(Anchor::Bottom, {0, -20});
    theme::PointingHand(theme::RoundButton(buttons, "Shuffle", "glyphs/shuffle", Role::Navigate).Object());
    // The empty function is what runs when the animation is over; this scene has nothing left to
    // do then.
    BuildLootButton(buttons).AnimateReward({Reward::Type::Buck, 3}, [] {});

    theme::Gap(column, 120);
    theme::Tooltip(theme::PrimaryButton(column, "Play", "Level 24").Object(), "Tap here to play the next level!")
        .object.offset.y = 110;
    BuildFeelGoodMessage(column).Show();

    SceneObject& prize = column.AddChild("Prize").SetSize({600, 500});
    theme::Radiance(prize, 800);
    theme::Icon(prize, "icons/chest_open", 340);
    theme::Twinkle(prize, {500, 500});
    // The bursts start last, just before the wait, so that the picture 0.4 seconds later finds
    // them in full flight.
    theme::SparkleBurst(prize).Play();
    theme::Confetti(canvas).Play();
    stage.Wait(0.4);
    stage.Picture("theme-water");

    // Added after the water picture is taken, so the spinner appears in its own picture and not in
    // that one.
    theme::Spinner(canvas, "Waiting…");
    stage.Wait(0.3);
    stage.Picture("theme-spinner");
}

void ShowMessages(Stage& stage) {
    UIManager& ui = *UIManager::Instance;
    ui.ShowGenericOverlay(OverlayType::GernericSingleButtonOverlay, "All full", "Your Energy is full already.");
    stage.Wait(1);
    stage.Picture("overlay-message");
    ui.ShowGenericOverlay(OverlayType::GenericMultiButtonOverlay, "Leave the match?", "Leaving now counts as a loss.");
    stage.Wait(1);
    stage.Picture("overlay-question");
    // Answers the question so that it is gone before the update prompt is shown.
    stage.Tap("No");

    // The text and the flag are set before the offer is made, since OfferUpdate puts up the prompt
    // as it then stands.
    ui.updatePrompt->text = "Version 1.3 is here, with new fish to meet.";
    ui.ShowUpdate = true;
    ui.OfferUpdate(*ui.ActiveScene);
    stage.Wait(1);
    stage.Picture("update-prompt");
    ui.DeclineUpdate();

    // The paths are sample text for the message; no file is opened or moved here.
    ui.rescuePrompt->text =
        Tr("SettingsDamaged", "/home/player/.local/share/quenzel/settings.db", "settings-damaged-1.db");
    // Shows the panel directly, without the damaged settings that it speaks of. It is moved under
    // the active scene so that it belongs to the screen being pictured.
    ui.settingsRescued->SetActive(true).SetParentInPlace(ui.ActiveScene->Object());
    stage.Wait(1);
    stage.Picture("settings-rescued");
    ui.AcknowledgeRescue();

    // This last prompt stays up, as no picture follows it.
    ui.notSavingPrompt->text = Tr("ProgressNotSaved", "/home/player/.local/share/quenzel/settings.db");
    ui.notSaving->SetActive(true).SetParentInPlace(ui.ActiveScene->Object());
    stage.Wait(1);
    stage.Picture("progress-not-saved");
}

}  // namespace

void ExhibitTheme(Gallery& gallery) {
    gallery.Exhibit("theme-panel", ShowPanelParts);
    gallery.Exhibit("theme-water", ShowWaterParts);
    gallery.Exhibit("theme-messages", ShowMessages);
}

}  // namespace quenzel
