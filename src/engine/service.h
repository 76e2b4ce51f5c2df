#pragma once

#include <stdexcept>

namespace quenzel {

/// A part of the engine that game code reaches with `T::Get()` for as long as its owner keeps it alive.
template <class T>
class Service {
public:
    static T& Get() {
        if (!current) throw std::logic_error("An engine service was used while the engine is not running");
        return static_cast<T&>(*current);
    }

    static bool Exists() { return current != nullptr; }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() {
        if (current) throw std::logic_error("Only one engine can run at a time");
        current = this;
    }

    ~Service() { current = nullptr; }

private:
    static inline Service* current = nullptr;
};

}  // namespace quenzel
