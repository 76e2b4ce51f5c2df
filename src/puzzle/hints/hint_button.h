#pragma once

#include <optional>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/analytics/tracking_names.h"
#include "state/player/currency_type.h"
#include "state/screens.h"
#include "ui/widgets/idle_animator.h"

namespace quenzel {

class UserState;
class UserStats;
struct DesignValues;

/// Where the player's state and the design keep what concerns one kind of hint.
struct HintKind {
    static const HintKind& Of(HintType type);

    CurrencyType stock;
    bool UserState::*hasDailyHint;
    bool UserState::*hasSeenIntroduction;
    int UserStats::*timesUsed;
    int DesignValues::*costInBucks;
    int DesignValues::*unlockLevel;
    OverlayType introduction;
    OrvPopupId notEnoughPopup;
};

/// With neither flag, a hint costs its price in bucks.
struct HintPayment {
    bool free = false;
    bool charge = false;
};

/// The button of one kind of hint. It has a face for each way to pay, and shows the one that applies.
class HintButton : public Component {
public:
    explicit HintButton(HintType type) : kind(HintKind::Of(type)) {}

    /// Follows the player's stock from now on.
    void Bind();
    /// It is hidden until the player owns such a hint, has used one, or has been shown how.
    void Refresh();
    void SetPressable(bool pressable);

    /// The first of the day's free hint, the stock and the bucks that covers a hint.
    std::optional<HintPayment> ChoosePayment() const;
    /// The bucks that the player lacks for it.
    int Shortfall() const;

    const HintKind& kind;
    Ref<Button> Coins, Inventory, Free;
    Ref<Text> InventoryAmount;
    Ref<IdleAnimator> pulser;
};

HintButton& BuildHintButton(SceneObject& parent, HintType type, Action use);

}  // namespace quenzel
