#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose values know their names. Explicit values must be integer literals.
///
///     QUENZEL_ENUM(Suit, Hearts, Spades = 10);
///     NameOf(Suit::Spades);       // "Spades"
///     ParseEnum<Suit>("Hearts");  // Suit::Hearts
#define QUENZEL_ENUM(Name, ...) QUENZEL_ENUM_DECLARATION(, Name, __VA_ARGS__)

/// The same inside a class.
#define QUENZEL_NESTED_ENUM(Name, ...) QUENZEL_ENUM_DECLARATION(friend, Name, __VA_ARGS__)

#define QUENZEL_ENUM_DECLARATION(specifier, Name, ...)                        \
    enum class Name;                                                          \
    [[maybe_unused]] specifier constexpr std::string_view Enumerators(Name) { \
        return #__VA_ARGS__;                                                  \
    }                                                                         \
    enum class Name { __VA_ARGS__ }

namespace quenzel {

template <class E>
concept NamedEnum = requires(E value) {
    Enumerators(value);
};

namespace detail {

struct Enumerator {
    std::string_view name;
    int value;
};

std::vector<Enumerator> ParseEnumerators(std::string_view declaration);

template <NamedEnum E>
const std::vector<Enumerator>& EnumeratorsOf() {
    static const auto enumerators = ParseEnumerators(Enumerators(E{}));
    return enumerators;
}

}  // namespace detail

/// The value's name, or its number if it has none.
template <NamedEnum E>
std::string NameOf(E value) {
    for (const auto& entry : detail::EnumeratorsOf<E>()) {
        if (entry.value == static_cast<int>(value)) return std::string(entry.name);
    }
    return std::to_string(static_cast<int>(value));
}

/// The value with exactly this name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& entry : detail::EnumeratorsOf<E>()) {
        if (entry.name == name) return static_cast<E>(entry.value);
    }
    return std::nullopt;
}

/// Every value, in the order declared.
template <NamedEnum E>
std::vector<E> ValuesOf() {
    std::vector<E> values;
    for (const auto& entry : detail::EnumeratorsOf<E>()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace quenzel
