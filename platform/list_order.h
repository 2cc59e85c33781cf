#pragma once
// The order of a sorted combo or list box, shared by both backends so that the
// program sees the same item numbers everywhere.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Letters compare without regard to case first (as a desktop list shows them),
// then by their bytes, so that the order is total and repeatable.
inline bool list_item_before(std::string_view a, std::string_view b)
{
    const auto fold = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; };
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int fa = fold(static_cast<unsigned char>(a[i]));
        const int fb = fold(static_cast<unsigned char>(b[i]));
        if (fa != fb)
            return fa < fb;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

// Where a new item goes: after every item that is not after it.
inline std::size_t sorted_insert_position(const std::vector<std::string>& items, std::string_view text)
{
    const auto at =
        std::upper_bound(items.begin(), items.end(), text, [](std::string_view t, const std::string& item) {
            return list_item_before(t, item);
        });
    return static_cast<std::size_t>(at - items.begin());
}

}  // namespace platform
