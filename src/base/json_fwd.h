#pragma once

#include <nlohmann/json_fwd.hpp>

namespace quenzel {

/// JSON whose objects keep their keys in the order written.
using Json = nlohmann::ordered_json;

}  // namespace quenzel
