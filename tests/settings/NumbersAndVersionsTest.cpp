/*
 * Checks how numbers, booleans, versions and dates turn into stored or displayed text and back,
 * and which preference keys hold them. Most tests walk a local table of inputs and expected
 * results. The culture and version tests also depend on state: a provider supplies the device
 * language or version name, a setter runs, and the result is read from a getter or the preference
 * store. AppContext::Reset starts another simulated installation within a test, so providers and
 * preferences are set up after it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/AppContext.h"
#include "shell/settings/DeviceInfo.h"
#include "shell/settings/GameData.h"
#include "shell/settings/NumberCulture.h"
#include "shell/settings/NumberText.h"
#include "shell/settings/PlayPrefConstant.h"
#include "shell/settings/UsDateTime.h"
#include "shell/settings/VersionManager.h"
#include "tests/support/FreshApp.h"

using shell::VersionManager;

class NumbersAndVersions : public testing_support::FreshApp {};

TEST_F(NumbersAndVersions, FloatTextsRoundTripInTheGeneralFormat) {
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& row :
         {Case{0.6667f, "0.6667"}, Case{85.33334f, "85.33334"}, Case{0.f, "0"}, Case{1e8f, "1E+08"},
          Case{-12.5f, "-12.5"}, Case{1234567.f, "1234567"}, Case{NAN, "NaN"},
          // seven digits do not read back to these floats
          Case{1e28f, "1E+28"}, Case{16777217.f, "16777216"}, Case{0.1f + 0.2f, "0.3"},
          Case{3.4028235e38f, "3.4028235E+38"}, Case{123456.79f, "123456.79"}, Case{1.00000012f, "1.0000001"}}) {
        EXPECT_EQ(shell::FormatGeneralFloat(row.value), row.text);
        const auto back = shell::ParseFloatText(row.text);
        ASSERT_TRUE(back) << row.text;
        // NaN compares unequal to itself, so EXPECT_EQ would fail on that row even after a correct
        // round trip.
        if (std::isnan(row.value))
            EXPECT_TRUE(std::isnan(*back));
        else
            EXPECT_EQ(*back, row.value) << row.text;
    }
}

// A float written, read and written again gives the same text, however many saves it goes through.
TEST_F(NumbersAndVersions, FloatTextsDoNotDriftBetweenSaves) {
    for (const char* start : {"1E+28", "9.999999E+27", "85.33334", "3.4028235E+38", "1.0000001", "7.0000005E-12"}) {
        // The starting text need not be in the formatter's own spelling; only the second writing
        // has to repeat the first.
        const std::string once = shell::FormatGeneralFloat(*shell::ParseFloatText(start));
        const std::string twice = shell::FormatGeneralFloat(*shell::ParseFloatText(once));
        EXPECT_EQ(twice, once) << start;
        // Comparing the values as well catches a formatter that settles on a stable text for the
        // wrong number.
        EXPECT_EQ(*shell::ParseFloatText(once), *shell::ParseFloatText(start)) << start;
    }
    // These texts are already in the formatter's spelling, so one read and write must return them
    // unchanged.
    for (const char* written : {"1E+28", "85.33334", "3.4028235E+38", "1.0000001", "7.0000004E-12"})
        EXPECT_EQ(shell::FormatGeneralFloat(*shell::ParseFloatText(written)), written);
}

TEST_F(NumbersAndVersions, TextParsingAcceptsOnlyWholeValues) {
    struct Case {
        const char* text;
        std::optional<int> asInt;
        std::optional<float> asFloat;
    };
    // Outer blanks and a single sign are accepted, and a lone comma works as the decimal
    // separator, so "0,5" reads as 0.5 while "1,5.2" is refused. 2147483648 is one above the
    // largest 32-bit int, so only the float reading succeeds.
    const Case cases[] = {
        {"12", 12, 12.f},         {" -7 ", -7, -7.f},   {"+3", 3, 3.f},       {"3.5", std::nullopt, 3.5f},
        {"0,5", std::nullopt, .5f}, {"", std::nullopt, std::nullopt}, {"x", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt}, {"inf", std::nullopt, std::nullopt}, {"0x10", std::nullopt, std::nullopt},
        {"2147483648", std::nullopt, 2147483648.f}, {"++1", std::nullopt, std::nullopt},
        {"1,5.2", std::nullopt, std::nullopt},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(shell::ParseIntText(row.text), row.asInt) << '"' << row.text << '"';
        EXPECT_EQ(shell::ParseFloatText(row.text), row.asFloat) << '"' << row.text << '"';
    }
    // Case and surrounding white space are ignored, but digits do not count as booleans.
    EXPECT_EQ(shell::ParseBoolText(" fAlSe\n"), false);
    EXPECT_EQ(shell::ParseBoolText("True"), true);
    EXPECT_EQ(shell::ParseBoolText("1"), std::nullopt);
}

TEST_F(NumbersAndVersions, RatiosRoundToFourDecimals) {
    struct Case {
        int numerator, denominator;
        float expected;
    };
    // 1/32 is 0.03125, exactly halfway at four decimals. Expecting 0.0313 rather than 0.0312 shows
    // that this tie goes up, not to the even digit.
    for (const Case& row : {Case{2, 3, 0.6667f}, Case{1, 32, 0.0313f}, Case{1, 1, 1.f}, Case{0, 5, 0.f},
                            Case{5, 7, 0.7143f}}) {
        EXPECT_EQ(shell::RoundedRatio(row.numerator, row.denominator), row.expected)
            << row.numerator << " / " << row.denominator;
    }
    // A zero denominator is not replaced by a default: 0/0 gives NaN and 3/0 gives infinity, so a
    // caller has to expect both.
    EXPECT_TRUE(std::isnan(shell::RoundedRatio(0, 0)));
    EXPECT_TRUE(std::isinf(shell::RoundedRatio(3, 0)));
}

TEST_F(NumbersAndVersions, TwoDecimalsFollowTheChosenCulture) {
    struct Case {
        const char* device;
        // True selects the invariant format whatever the device says, which is why the "fr-FR"
        // rows use a point for decimals and a comma for thousands.
        bool newUser;
        double value;
        const char* text;
    };
    // 0.125 is exact in binary, so its result of 0.13 shows a true tie rounding away from zero. A
    // negative value that rounds to zero loses its sign.
    const Case cases[] = {
        {"fr-FR", true, 66.666666, "66.67"},  {"fr-FR", true, 1234.5, "1,234.50"},
        {"en-US", false, 0.125, "0.13"},      {"de-DE", false, 1234.5, "1.234,50"},
        {"fr", false, 1234567.891, "1\u00A0234\u00A0567,89"}, {"en", true, -0.001, "0.00"},
        {"en", true, -2.5, "-2.50"},
    };
    for (const Case& row : cases) {
        // The invariant choice is stored once made, so without a reset a row with newUser true
        // would carry over into the later rows that pass false.
        platform::AppContext::Reset();
        shell::DeviceInfo::SetLanguageProvider([&] { return std::string(row.device); });
        shell::NumberCulture::SetInvariantCulture(row.newUser);
        EXPECT_EQ(shell::NumberCulture::FormatN2(row.value), row.text) << row.device << " " << row.value;
    }
}

TEST_F(NumbersAndVersions, InvariantCultureIsKeptForFlaggedInstallations) {
    shell::NumberCulture::SetInvariantCulture(false);
    EXPECT_FALSE(shell::NumberCulture::IsInvariant());
    EXPECT_FALSE(platform::Preferences().HasKey("is_Invariant_CultureUser_Key_0"));
    shell::NumberCulture::SetInvariantCulture(true);
    EXPECT_EQ(platform::Preferences().GetInt("is_Invariant_CultureUser_Key_0"), 1);

    // With the flag already stored, passing false does not switch the installation back.
    platform::AppContext::Reset();
    platform::Preferences().SetInt("is_Invariant_CultureUser_Key_0", 1);
    shell::NumberCulture::SetInvariantCulture(false);
    EXPECT_TRUE(shell::NumberCulture::IsInvariant());
}

TEST_F(NumbersAndVersions, VersionNamesGiveVersionNumbers) {
    struct Case {
        const char* name;
        int number;
    };
    // The number is major * 10000 + minor * 100 + patch, so "2.0.15" gives 20000 + 0 + 15 = 20015.
    // Missing or unreadable parts count as 0, and a fourth part is ignored.
    for (const Case& row : {Case{"1.2.3", 10203}, Case{"2.0.15", 20015}, Case{"10.20.30", 102030},
                            Case{"1.2", 10200}, Case{"x.1.1", 101}, Case{"", 0}, Case{"3.4.5.6", 30405}}) {
        EXPECT_EQ(VersionManager::VersionNumber(row.name), row.number) << row.name;
    }
}

TEST_F(NumbersAndVersions, FirstAndCurrentVersionsAreStored) {
    shell::DeviceInfo::SetVersionNameProvider([] { return std::string("2.0.15"); });
    auto& store = platform::Preferences();
    EXPECT_EQ(VersionManager::FirstLoginVersion(), 20015) << "unknown keys answer the running version";

    // Called without an argument, it stores the running version under both the first and the
    // current key.
    VersionManager::SetFirstLoginVersion();
    EXPECT_EQ(store.GetInt("firstLoginVersion_Key_0"), 20015);
    EXPECT_EQ(store.GetInt("curVersionLogin_Key_0"), 20015);

    // A player whose first start predates the version keys.
    platform::AppContext::Reset();
    shell::DeviceInfo::SetVersionNameProvider([] { return std::string("2.1.0"); });
    // The player flag without any version key makes SetCurrentVersion record 10000, the number of
    // 1.0.0, as the first version instead of the running 20100.
    platform::Preferences().SetInt("IsNewPlayer_Quarvel", 1);
    VersionManager::SetCurrentVersion();
    EXPECT_EQ(VersionManager::FirstLoginVersion(), 10000);
    EXPECT_EQ(VersionManager::CurrentLoginVersion(), 20100);
    EXPECT_EQ(platform::Preferences().GetInt("firstLoginVersion_Key_0"), 10000);

    // Later starts leave the first version alone.
    VersionManager::SetFirstLoginVersion(20015);
    VersionManager::SetCurrentVersion();
    EXPECT_EQ(VersionManager::FirstLoginVersion(), 20015);
}

TEST_F(NumbersAndVersions, StoredKeyNamesAreTheGamesOwn) {
    struct Case {
        std::string actual;
        const char* expected;
    };
    // Stored values are found by these exact strings, so changing one would cut existing
    // installations off from what they saved.
    const Case cases[] = {
        {shell::PlayPrefConstant::KEY_NO_AD, "NoAds_Quarvel"},
        {shell::PlayPrefConstant::IsNewPlayer, "IsNewPlayer_Quarvel"},
        {shell::PlayPrefConstant::CurrentLanguage, "Language_Quarvel"},
        {shell::GameData::isInvariantCultureUser_Key, "is_Invariant_CultureUser_Key_0"},
        {shell::GameData::curFirstMoveIndexKey, "currentFirstMoveIndex_Key_0"},
        {shell::GameData::unlockThemeKey, "unlockTheme_Key_0"},
        {shell::GameData::unlockCarSuitKey, "unlockCarSuit_Key_0"},
        {shell::GameData::firstLoginVersionKey, "firstLoginVersion_Key_0"},
        {shell::GameData::curVersionLoginKey, "curVersionLogin_Key_0"},
        {shell::GameData::AiHeadTokenIndexKey, "AiHeadTokenIndexKey_0"},
    };
    for (const Case& row : cases) EXPECT_EQ(row.actual, row.expected);
}

TEST_F(NumbersAndVersions, UsDateTimesRoundTrip) {
    struct Case {
        int year, month, day, hour, minute, second;
        const char* text;
    };
    // The rows cover both ends of the 12-hour clock: hour 0 is written as 12 AM and hour 12 as 12
    // PM. Month, day and hour have no leading zero, minutes and seconds do.
    for (const Case& row : {Case{2024, 3, 7, 21, 5, 31, "3/7/2024 9:05:31 PM"}, Case{2024, 12, 31, 0, 0, 0, "12/31/2024 12:00:00 AM"},
                            Case{2025, 1, 1, 12, 30, 9, "1/1/2025 12:30:09 PM"}, Case{2024, 2, 29, 11, 59, 59, "2/29/2024 11:59:59 AM"}}) {
        std::tm local{};
        // std::tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
        local.tm_year = row.year - 1900;
        local.tm_mon = row.month - 1;
        local.tm_mday = row.day;
        local.tm_hour = row.hour;
        local.tm_min = row.minute;
        local.tm_sec = row.second;
        EXPECT_EQ(shell::FormatUsDateTime(local), row.text);
        const auto back = shell::ParseUsDateTime(row.text);
        ASSERT_TRUE(back) << row.text;
        EXPECT_EQ(shell::FormatUsDateTime(*back), row.text);
    }
    // Each text breaks one rule, such as a day that February lacks, hour 13 with PM, no AM or PM,
    // or text after the end.
    for (const char* bad : {"", "2024-03-07 21:05:31", "2/30/2024 1:00:00 PM", "3/7/2024 13:05:31 PM", "3/7/2024 9:05:31",
                            "3/7/2024 9:05:31 PM extra", "13/1/2024 1:00:00 AM"})
        EXPECT_FALSE(shell::ParseUsDateTime(bad)) << bad;
    EXPECT_TRUE(shell::ParseUsDateTime(shell::NowAsUsDateTime()));
}
