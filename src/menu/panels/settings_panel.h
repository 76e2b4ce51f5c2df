#pragma once

#include "engine/scene/scene_object.h"

namespace quenzel {

class MainMenu;
class Text;
class ToggleButton;

/// The switches for sound, music and reminders, the legal links and the version.
class SettingsPanel : public Component {
public:
    /// Sets the switches from the preferences, and has them write back.
    void Init();
    void DetermineNotificationSettings();
    void OnPrivacyPolicy();
    void OnTermsOfService();

    Ref<MainMenu> menu;
    Ref<ToggleButton> SoundToggle, MusicToggle, NotificationsToggle;
    Ref<Text> AppVersionText;
};

SettingsPanel& BuildSettingsPanel(SceneObject& parent, MainMenu& menu);

}  // namespace quenzel
