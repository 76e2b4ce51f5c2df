#pragma once

#include "ui/root/ui_manager.h"

namespace quenzel {

/// A screen that shows nothing but the tank, with a way back.
class FishTankUI : public OrvWindow {
public:
    void OnBack() { UIManager::Instance->ShowScreen(WindowType::MainMenuScene); }
};

}  // namespace quenzel
