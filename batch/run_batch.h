#pragma once

#include <string>
#include <vector>

namespace batch {

inline constexpr int exit_rendered = 0;
inline constexpr int exit_model_failed = 1;
inline constexpr int exit_usage = 2;

// The whole program: arguments without the program name; returns the exit status.
int run_batch(const std::vector<std::string>& arguments);

}  // namespace batch
