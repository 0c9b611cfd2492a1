#pragma once
// Reading a float from text without the locale, the same way on every platform: the web toolchain's
// C++ library has no floating-point std::from_chars.
#include <charconv>

namespace platform {

// Like std::from_chars for a float in the general format: no leading '+', no hex, no "inf" or "nan";
// errc::invalid_argument when no number starts at first, errc::result_out_of_range when it does
// not fit in a float (value then left as it was).
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);

}  // namespace platform
