#pragma once
// A name as the messages show it: between double quotes, unchanged inside.

#include <string>
#include <string_view>

namespace common {

inline std::string quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

}  // namespace common
