#pragma once

#include <optional>

#include "state/ux_state.h"
#include "ui/overlays/ftue_overlay.h"

namespace quenzel {

class LootCell;

/// The day's prize box, closed until the player opens it.
class DailyBoxOverlay : public FTUEOverlay {
public:
    void Start() override;
    /// Pays the first time.
    void OpenReward();
    void BoxShake();
    void BoxOpened();

    Ref<quenzel::LootCell> LootCell;

private:
    std::optional<BoughtItemInfo> BoughtItem;
    Action OnCollect;
    bool isOpened = false;
};

DailyBoxOverlay& BuildDailyBoxOverlay(SceneObject& parent);

}  // namespace quenzel
