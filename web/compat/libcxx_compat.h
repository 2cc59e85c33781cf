#pragma once
// The C++20 library pieces the code uses that the C++ library of Debian's
// Emscripten (libc++ 13) lacks: shared arrays from make_shared, and to_chars
// and from_chars for doubles. The web build includes this file first in every
// source; where the library has them, it adds nothing. The conversions go
// through the C library, whose printf and strtod round correctly, so they
// give the same digits and values as the C++ library of the native builds.

#include <charconv>
#include <memory>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

namespace std {

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision)
{
    const char* pattern = format == chars_format::scientific ? "%.*e"
                          : format == chars_format::fixed    ? "%.*f"
                          : format == chars_format::hex      ? "%.*a"
                                                             : "%.*g";
    const ptrdiff_t room = last - first;
    char buffer[400];
    const int length = snprintf(buffer, sizeof buffer, pattern, precision, value);
    if (length < 0 || length >= static_cast<int>(sizeof buffer) || length > room)
        return {last, errc::value_too_large};
    memcpy(first, buffer, static_cast<size_t>(length));
    return {first + length, errc()};
}

// As the standard asks: no blanks, no "+" and no "0x" are taken; a value
// beyond the range of a double leaves `value` as it was.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format format = chars_format::general)
{
    const char* at = first;
    if (at != last && *at == '-')
        ++at;
    if (at == last || *at == '+' || *at == ' ' ||
        (at + 1 < last && at[0] == '0' && (at[1] == 'x' || at[1] == 'X')))
        return {first, errc::invalid_argument};
    string text(first, last);
    if (format == chars_format::hex)
        text.insert(text[0] == '-' ? 1 : 0, "0x");
    errno = 0;
    char* end = nullptr;
    const double parsed = strtod(text.c_str(), &end);
    const ptrdiff_t used = end - text.c_str() - (format == chars_format::hex ? 2 : 0);
    if (used <= 0)
        return {first, errc::invalid_argument};
    if (errno == ERANGE && (parsed == 0 || std::isinf(parsed)))
        return {first + used, errc::result_out_of_range};
    value = parsed;
    return {first + used, errc()};
}

}  // namespace std

#endif

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000

namespace std {

template <class T>
requires is_unbounded_array_v<T> shared_ptr<T> make_shared(size_t count)
{
    return shared_ptr<T>(new remove_extent_t<T>[count]());
}

template <class T>
requires is_unbounded_array_v<T> shared_ptr<T> make_shared_for_overwrite(size_t count)
{
    return shared_ptr<T>(new remove_extent_t<T>[count]);
}

}  // namespace std

#endif
