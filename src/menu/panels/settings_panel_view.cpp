/*
 * Builds the settings popup and fills in the references of its SettingsPanel. Init is not called
 * here, so the switches and the version text get their values when it runs.
 */
#include "menu/main_menu.h"
#include "menu/menu_parts.h"
#include "menu/panels/settings_panel.h"

namespace quenzel {
namespace {

// The name is used twice, as the key of the translated label and as the name of the switch. The
// label is flexible, which pushes the switch to the far end of the row.
ToggleButton& AddSetting(SceneObject& body, const std::string& name, std::string glyph) {
    SceneObject& row = AddRow(body, "Setting", {.spacing = 36, .padding = Insets::Sides(44)}).SetHeight(190);
    theme::Card(row);
    theme::Icon(row, std::move(glyph), 100).color = theme::ColorsOf(theme::Role::Navigate).bottom;
    Flexible(theme::TextBox(row, Tr(name), theme::Aligned(theme::InkText(), Anchor::Left), {0, 100}).Object());
    return theme::Switch(row, name);
}

}  // namespace

SettingsPanel& BuildSettingsPanel(SceneObject& parent, MainMenu& menu) {
    auto [popup, body, close] = menu_parts::Popup(parent, Tr("Settings"));
    auto& panel = popup.Add<SettingsPanel>();
    panel.menu = menu;
    // Handlers that came with the popup are dropped first, so that a tap on close runs the menu's
    // OnToggleSettings and nothing else.
    close.onClick.Clear();
    close.OnClick(menu, &MainMenu::OnToggleSettings);
    panel.SoundToggle = AddSetting(body, "Sound", "glyphs/sound");
    panel.MusicToggle = AddSetting(body, "Music", "glyphs/music");
    panel.NotificationsToggle = AddSetting(body, "Reminders", "glyphs/bell");

    SceneObject& links = theme::Row(body, theme::TouchSize, 10);
    const TextStyle link = theme::InkText(50, theme::ColorsOf(theme::Role::Navigate).lip);
    theme::LinkButton(links, "Privacy", Tr("PrivacyPolicy"), link).OnClick(panel, &SettingsPanel::OnPrivacyPolicy);
    theme::LinkButton(links, "Terms", Tr("TermsOfService"), link).OnClick(panel, &SettingsPanel::OnTermsOfService);
    panel.AppVersionText = theme::Heading(body, "", theme::SoftText(42));
    return panel;
}

}  // namespace quenzel
