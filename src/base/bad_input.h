#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace quenzel {

/// A file, folder or option that cannot be used. The message names it and is fit to show as it stands.
class BadInput : public std::runtime_error {
public:
    template <class... Args>
    explicit BadInput(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace quenzel
