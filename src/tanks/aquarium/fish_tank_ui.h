#pragma once

#include "ui/root/orv_window.h"

namespace quenzel {

/// A screen that shows nothing but water, with a way back.
class FishTankUI : public OrvWindow {
public:
    void OnBack();
};

}  // namespace quenzel
