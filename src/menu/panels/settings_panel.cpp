/*
 * Connects the settings switches to the player's preferences and opens the legal links. Init loads
 * the switches and gives them callbacks that write back, so it must run before they are used.
 */
#include "menu/panels/settings_panel.h"

#include "engine/audio/audio.h"
#include "engine/device/device.h"
#include "engine/ui/text.h"
#include "menu/main_menu.h"
#include "menu/shorthands.h"
#include "platform/platform.h"
#include "state/helpers/current_bundle_version.h"
#include "ui/widgets/toggle_button.h"

namespace quenzel {
namespace {

// Both links come through here, so they share the delayed pulse, the click sound and the tracking.
void FollowLink(MainMenu& menu, const std::string& address, OrvButtonId button) {
    menu.DelayPulse();
    PlaySound("Click");
    Device::Get().OpenAddress(address);
    TrackMenuTap(button);
}

}  // namespace

void SettingsPanel::Init() {
    // The preferences store "off" while the switches show "on", so the value is negated both ways:
    // a stored false shows as on, and switching it off stores true.
    SoundToggle->SetToggleState(!User().SoundsOffPref());
    SoundToggle->cb = [](bool on) { User().SetSoundsOffPref(!on); };
    MusicToggle->SetToggleState(!User().MusicOffPref());
    MusicToggle->cb = [](bool on) { User().SetMusicOffPref(!on); };
    DetermineNotificationSettings();
    NotificationsToggle->cb = [](bool on) { User().SetNotificationsOffPref(!on); };
    AppVersionText->text = fmt::format("V: {}", CurrentBundleVersion::fullVersion);
}

// This platform shows reminders without asking, so the game always has its token.
void SettingsPanel::DetermineNotificationSettings() {
    User().SetHasNotifTokenPref(true);
    NotificationsToggle->SetToggleState(!User().NotificationsOffPref());
}

void SettingsPanel::OnPrivacyPolicy() {
    FollowLink(*menu, Platform::Get().settings.privacyPolicyUrl, OrvButtonId::PrivacyPolicyLink);
}

void SettingsPanel::OnTermsOfService() {
    FollowLink(*menu, Platform::Get().settings.termsOfServiceUrl, OrvButtonId::TermsOfServiceLink);
}

}  // namespace quenzel
