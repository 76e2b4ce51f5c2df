#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "base/log.h"
#include "engine/scene/ref.h"

namespace quenzel {

/// A stored call that is bound to an owner. Calling it does nothing when it is empty or the owner is gone.
///
///     Action done = {*this, &MainMenu::UpdateButtons};
///     Callback<int> changed = {*this, [this](int amount) { Show(amount); }};
template <class... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;
    Callback(std::nullptr_t) {}

    Callback(const Tracked& owner, Function call)
        : function(std::make_shared<Function>(std::move(call))), owner(owner.GetLifetime()) {}

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Owner& owner, Method method)
        : Callback(owner, Function([&owner, method](Args... args) { (owner.*method)(std::forward<Args>(args)...); })) {}

    /// A function that captures nothing needs no owner.
    template <std::convertible_to<void (*)(Args...)> Plain>
    Callback(Plain call) : function(std::make_shared<Function>(call)) {}

    /// For a function whose captures are certain to outlive it.
    static Callback Unowned(Function call) {
        Callback callback;
        callback.function = std::make_shared<Function>(std::move(call));
        return callback;
    }

    /// Whether calling it would do anything.
    explicit operator bool() const { return function && !(owner && owner->expired()); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = function;  // The call may reassign or destroy this callback.
        (*running)(std::forward<Args>(args)...);
    }

private:
    std::shared_ptr<const Function> function;
    std::optional<Lifetime> owner;
};

using Action = Callback<>;

/// Callbacks that are called in the order added. One added during a call first hears the next call. An exception in
/// one is logged and keeps none of the others from being called.
template <class... Args>
class CallbackList {
public:
    void Add(Callback<Args...> callback) {
        std::erase_if(callbacks, [](const auto& other) { return !other; });
        callbacks.push_back(std::move(callback));
    }

    void Clear() { callbacks.clear(); }

    void operator()(Args... args) const {
        for (const auto& callback : std::vector(callbacks)) Guarded([&] { callback(args...); });
    }

private:
    std::vector<Callback<Args...>> callbacks;
};

}  // namespace quenzel
