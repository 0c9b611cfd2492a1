#include "platform/core/FloatText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace platform {

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    // The longest run that can belong to a decimal number: sign, digits, one point, one exponent.
    const char* p = first;
    if (p != last && *p == '-') ++p;
    const char* digitsStart = p;
    bool digits = false;
    while (p != last && *p >= '0' && *p <= '9') ++p, digits = true;
    if (p != last && *p == '.') {
        ++p;
        while (p != last && *p >= '0' && *p <= '9') ++p, digits = true;
    }
    if (!digits || (p == digitsStart + 1 && *digitsStart == '.')) return {first, std::errc::invalid_argument};
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* e = p + 1;
        if (e != last && (*e == '+' || *e == '-')) ++e;
        if (e != last && *e >= '0' && *e <= '9') {
            while (e != last && *e >= '0' && *e <= '9') ++e;
            p = e;
        }
    }
    // strtof reads the C locale's point; the game never changes LC_NUMERIC from "C".
    const std::string text(first, p);
    errno = 0;
    char* end = nullptr;
    const float parsed = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return {first, std::errc::invalid_argument};
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0.0f)) return {p, std::errc::result_out_of_range};
    value = parsed;
    return {p, std::errc()};
}

}  // namespace platform
