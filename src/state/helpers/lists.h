#pragma once

#include <algorithm>
#include <iterator>
#include <ranges>

#include "base/maths.h"

namespace quenzel {

/// The position of the first equal element, or -1.
template <class List, class Value>
int IndexIn(const List& list, const Value& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found != std::end(list) ? static_cast<int>(found - std::begin(list)) : -1;
}

template <class List, class Value>
bool IsIn(const List& list, const Value& value) {
    return IndexIn(list, value) >= 0;
}

/// Appends the value unless the list holds it.
template <class List, class Value>
void AddOnce(List& list, const Value& value) {
    if (!IsIn(list, value)) list.push_back(value);
}

template <class List>
bool IsIndexOf(const List& list, int index) {
    return index >= 0 && index < Count(list);
}

/// The first record whose field has this value, or null.
template <class List, class Field, class Value>
const typename List::value_type* FindBy(const List& list, Field field, const Value& value) {
    const auto found = std::ranges::find(list, value, field);
    return found != list.end() ? &*found : nullptr;
}

/// The last record whose field has this value, or null.
template <class List, class Field, class Value>
const typename List::value_type* FindLastBy(const List& list, Field field, const Value& value) {
    const auto backwards = std::views::reverse(list);
    const auto found = std::ranges::find(backwards, value, field);
    return found != backwards.end() ? &*found : nullptr;
}

/// The entry at an index of a list that is not empty and whose last entry repeats for ever.
template <class List>
const auto& EntryOrLast(const List& list, int index) {
    return list[std::clamp(index, 0, Count(list) - 1)];
}

}  // namespace quenzel
