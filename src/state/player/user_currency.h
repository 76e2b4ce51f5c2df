#pragma once

#include <limits>
#include <string>

#include "engine/scene/callback.h"
#include "state/player/currency_type.h"

namespace quenzel {

class UserState;

/// One balance. A grant can be credited hidden, so that it is saved at once and counted up on screen later.
class UserCurrency {
public:
    UserCurrency(quenzel::UserState& owner, quenzel::CurrencyType kind) : CurrencyType(kind), UserState(&owner) {}

    /// The localised plural name of a currency.
    static std::string HumanPluralString(quenzel::CurrencyType kind);

    /// The amount shown: the balance less its hidden part.
    int Currency() const;
    int AllCurrency() const { return currency; }
    std::string CurrencyString() const;
    /// For stamina, whether it has reached the level at which it stops coming back.
    bool IsAtCap() const;

    /// Takes the cap from the design and cuts the balance down to it. For stamina, works out the maximum anew.
    void InitCap();
    /// Stops at the cap. There is no floor: callers test the balance before they spend.
    void AddCurrency(int delta) { Add(delta, false); }
    void AddHiddenCurrency(int delta) { Add(delta, true); }
    void ForceHideAllCurrency();
    void UnhideCurrency(int delta);
    void UnhideAllCurrency();
    void ResetCurrency();

    /// Calls back with the shown amount now and after every change.
    void GetValueAndBind(Callback<int> callback);
    void GetValueAndBindString(Callback<std::string> callback);
    void SendCurrencyCallbacks() const;

    quenzel::CurrencyType CurrencyType;
    /// The whole balance, hidden part included.
    int currency = 0;
    int hiddenCurrency = 0;

private:
    void Add(int delta, bool hidden);

    quenzel::UserState* UserState;
    int cap = std::numeric_limits<int>::max();
    CallbackList<int> changeCallbacks;
    CallbackList<std::string> changeStrCallbacks;
};

}  // namespace quenzel
