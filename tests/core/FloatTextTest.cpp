#include <gtest/gtest.h>

#include <string>

#include "platform/core/FloatText.h"

namespace {

struct FloatCase {
    std::string text;
    std::errc error;
    std::size_t consumed;
    float value;  // checked only on success
};

// Each case against what std::from_chars answers for a float in the general format.
TEST(FloatFromChars, ReadsTheGeneralFormatAsFromCharsDoes) {
    const FloatCase cases[] = {
        {"1.5", std::errc(), 3, 1.5f},
        {"-0.25", std::errc(), 5, -0.25f},
        {".5", std::errc(), 2, 0.5f},
        {"5.", std::errc(), 2, 5.0f},
        {"2e3", std::errc(), 3, 2000.0f},
        {"2E-1x", std::errc(), 4, 0.2f},
        {"7e", std::errc(), 1, 7.0f},  // a bare exponent mark is not part of the number
        {"7e+", std::errc(), 1, 7.0f},
        {"12abc", std::errc(), 2, 12.0f},  // stops at the first character that is not its own
        {"+1", std::errc::invalid_argument, 0, 0},
        {"", std::errc::invalid_argument, 0, 0},
        {".", std::errc::invalid_argument, 0, 0},
        {"-", std::errc::invalid_argument, 0, 0},
        {"inf", std::errc::invalid_argument, 0, 0},
        {"nan", std::errc::invalid_argument, 0, 0},
        {"0x10", std::errc(), 1, 0.0f},
        {"1e60", std::errc::result_out_of_range, 4, 0},
        {"-1e60", std::errc::result_out_of_range, 5, 0},
    };
    for (const FloatCase& c : cases) {
        float value = 42.0f;
        const auto result = platform::FloatFromChars(c.text.data(), c.text.data() + c.text.size(), value);
        EXPECT_EQ(result.ec, c.error) << c.text;
        EXPECT_EQ(static_cast<std::size_t>(result.ptr - c.text.data()), c.consumed) << c.text;
        if (c.error == std::errc())
            EXPECT_FLOAT_EQ(value, c.value) << c.text;
        else
            EXPECT_EQ(value, 42.0f) << c.text << ": a failed read leaves the value alone";
    }
}

}  // namespace
