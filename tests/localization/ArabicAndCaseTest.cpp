#include <gtest/gtest.h>

#include "shell/localization/ArabicRevertUtil.h"
#include "shell/localization/TextCase.h"
#include "shell/localization/TextComposition.h"

using shell::ArabicRevertUtil;

TEST(ArabicShaping, GivesDisplayFormsAndOrder) {
    struct Case {
        const char* input;
        const char* expected;
    };
    const Case cases[] = {
        {"Score 20", "Score 20"},           // nothing Arabic: untouched
        {"中文 20", "中文 20"},             // other scripts without case too
        {"ب", "\uFE8F"},                    // isolated beh
        {"بب", "\uFE90\uFE91"},             // initial then final, drawn right to left
        {"لا", "\uFEFB"},                   // lam-alef ligature
        {"بَ", "\uFE8F"},                    // the vowel mark goes
        {"ب 20", "\u0662\u0660 \uFE8F"},    // Arabic-Indic digits stay in reading order
        {"ب\nScore 1", "\uFE8F\nScore 1"},  // each line on its own
        // A placeholder keeps its digits for the caller to fill; the digits around it still change.
        {"{0} ب", "\uFE8F {0}"},
        {"ب {1} 5", "\u0665 {1} \uFE8F"},
        {"ب {x} {12", "\u0661\u0662} {x} \uFE8F"},  // not placeholders: digits change, braces mirror
    };
    for (const Case& row : cases) EXPECT_EQ(ArabicRevertUtil::Fix(row.input), row.expected) << row.input;
}

TEST(TextComposition, PlaceholdersAreFilledByPosition) {
    struct Case {
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {"{0} points", "501 points"},
        {"{1} / {0}", "7 / 501"},
        {"{0}{0}", "501501"},
        {"{2} {x} {} {01", "{2} {x} {} {01"},  // nothing to fill: left alone
    };
    for (const Case& row : cases) EXPECT_EQ(shell::FillPlaceholders(row.format, {"501", "7"}), row.expected);
    // Filled, then shaped: the number joins the sentence in Arabic-Indic digits.
    EXPECT_EQ(shell::DisplayText(shell::FillPlaceholders("{0} ب", {"501"})), "\uFE8F \u0665\u0660\u0661");
}

// A line cut from an Arabic paragraph reads right to left in its digits even without a letter.
TEST(ArabicShaping, ALineOfAnArabicParagraphKeepsItsDirection) {
    EXPECT_EQ(ArabicRevertUtil::FixArabicParagraphLine("8\u060C 7."), ".\u0667 \u060C\u0668");
    EXPECT_EQ(ArabicRevertUtil::Fix("8\u060C 7."), "8\u060C 7.");  // on its own it is not Arabic
    EXPECT_EQ(ArabicRevertUtil::FixArabicParagraphLine("\u0628 20"), ArabicRevertUtil::Fix("\u0628 20"));
}

TEST(ArabicShaping, SurvivesBrokenText) {
    EXPECT_EQ(ArabicRevertUtil::Fix(""), "");
    EXPECT_EQ(ArabicRevertUtil::Fix("\xff\xfe"), "\xff\xfe");
    EXPECT_FALSE(ArabicRevertUtil::Fix("ب\xff").empty());
}

TEST(ArabicShaping, LetterCategories) {
    EXPECT_TRUE(ArabicRevertUtil::IsArabicCharacter(0x0628));  // beh, Lo
    EXPECT_TRUE(ArabicRevertUtil::IsArabicCharacter(0x0640));  // tatweel, Lm
    EXPECT_TRUE(ArabicRevertUtil::IsArabicCharacter(0x4E2D));  // CJK, Lo
    EXPECT_FALSE(ArabicRevertUtil::IsArabicCharacter('a'));
    EXPECT_FALSE(ArabicRevertUtil::IsArabicCharacter(0x0661));  // Arabic-Indic one, Nd
    EXPECT_FALSE(ArabicRevertUtil::ContainsArabic("Belote 501"));
}

TEST(TextCase, UpperCaseFollowsTheLanguage) {
    struct Case {
        const char* input;
        int language;
        const char* expected;
    };
    const Case cases[] = {
        {"istanbul ılık", shell::TU, "İSTANBUL ILIK"},
        {"istanbul", shell::EN, "ISTANBUL"},
        {"Ελλάδα άλφα", shell::GR, "ΕΛΛΑΔΑ ΑΛΦΑ"},
        {"ϊ ΐ ς", shell::GR, "Ϊ Ϊ Σ"},
        {"belote à la française", shell::FR, "BELOTE À LA FRANÇAISE"},
        {"привет", shell::RU, "ПРИВЕТ"},
        {"ب 20", shell::AR, "ب 20"},
    };
    for (const Case& row : cases) EXPECT_EQ(shell::ToUpperText(row.input, row.language), row.expected) << row.input;
}

TEST(TextComposition, ArabicReversesThePartsAndTheArrow) {
    struct Case {
        std::vector<std::string> parts;
        bool arabic;
        const char* expected;
    };
    const Case cases[] = {
        {{"20 ", "points"}, false, "20 points"},
        {{"20 ", "نقاط"}, true, "نقاط ٢٠"},  // one digit system with the shaped texts
        {{"Lv.1", " \u2192 ", "Lv.2"}, false, "Lv.1 \u2192 Lv.2"},
        {{"1", " \u2192 ", "2"}, true, "\u0662 \u2190 \u0661"},
    };
    for (const Case& row : cases) EXPECT_EQ(shell::ComposeParts(row.parts, row.arabic), row.expected) << row.expected;
}
