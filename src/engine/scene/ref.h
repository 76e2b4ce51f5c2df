#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace quenzel {

/// Tells whether a `Tracked` object still exists.
using Lifetime = std::weak_ptr<const void>;

/// Base of whatever can be the target of a `Ref` or the owner of a `Callback`.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime GetLifetime() const { return token; }

protected:
    ~Tracked() = default;

    /// From here on the object counts as gone, even while its memory is still being released.
    void Expire() { token.reset(); }

private:
    std::shared_ptr<const void> token = std::make_shared<char>();
};

/// A weak reference: it tests false once its target is destroyed, and using it then throws instead of crashing.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : target(&object), lifetime(object.GetLifetime()) {}
    Ref(T* object) : target(object), lifetime(object ? object->GetLifetime() : Lifetime()) {}

    /// `T` may also be an interface that a tracked object implements.
    template <std::derived_from<Tracked> Object>
    requires(!std::same_as<Object, T> && std::convertible_to<Object*, T*>) Ref(Object& object)
        : target(&object), lifetime(object.GetLifetime()) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    /// The target, or null.
    T* Get() const { return lifetime.expired() ? nullptr : target; }

    explicit operator bool() const { return !lifetime.expired(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (lifetime.expired()) throw std::logic_error("An empty or stale reference was used");
        return *target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    Lifetime lifetime;
};

}  // namespace quenzel
