// A wrapped Arabic rule paragraph is drawn with its lines in reading order: the first line drawn
// holds the start of the first sentence, and each line is the next stretch of the sentence, shaped.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "platform/core/AppContext.h"
#include "platform/sdl/TtfTextBlock.h"
#include "shell/localization/ArabicRevertUtil.h"
#include "shell/localization/LanguageService.h"
#include "tests/support/FreshApp.h"

using namespace platform;

namespace {

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    for (std::size_t end = text.find(' ');; start = end + 1, end = text.find(' ', start)) {
        words.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) return words;
    }
}

class ArabicParagraph : public testing_support::FreshApp {};

TEST_F(ArabicParagraph, WrappedLinesKeepTheReadingOrder) {
    const auto arabicFile = Resources().Find("Fonts/NotoSansArabic-Regular");
    const auto latinFile = Resources().Find("Fonts/DejaVuSans");
    ASSERT_TRUE(arabicFile && latinFile);
    TTF_Init();
    TTF_Font* arabic = TTF_OpenFont(arabicFile->string().c_str(), 38);
    TTF_Font* latin = TTF_OpenFont(latinFile->string().c_str(), 38);
    ASSERT_TRUE(arabic && latin);
    TTF_SetFontHinting(arabic, TTF_HINTING_LIGHT);
    TTF_SetFontHinting(latin, TTF_HINTING_LIGHT);

    shell::LanguageService& service = shell::LanguageService::GetInstance();
    service.SetCurrentLanguage(shell::AR);
    for (const char* key : {"RuleBeloteText1", "RuleBeloteText4", "RuleCoincheText3"}) {
        const std::string logical = service.LanguageKeyValue.at(key);
        const auto logicalWords = Words(logical);
        for (int wrap : {500, 1040}) {
            const auto lines = TtfLayoutLines({arabic, latin}, service.GetStringByKey(key, ""), wrap);
            ASSERT_GT(lines.size(), 2u) << key << " wraps";
            // Line k is the next stretch of words of the sentence as written, shaped on its own.
            std::size_t next = 0;
            for (const TextLine& line : lines) {
                const std::size_t count = Words(line.text).size();
                ASSERT_LE(next + count, logicalWords.size()) << key;
                std::string stretch;
                for (std::size_t k = next; k < next + count; ++k) stretch += (k > next ? " " : "") + logicalWords[k];
                if (shell::ArabicRevertUtil::ContainsArabic(stretch)) {
                    EXPECT_EQ(line.text, shell::ArabicRevertUtil::Fix(stretch)) << key << " at " << wrap;
                } else {
                    // Only numbers left ("8، 7."): still in the paragraph's digits and direction.
                    EXPECT_EQ(line.text.find_first_of("0123456789"), std::string::npos) << line.text;
                }
                EXPECT_LE(line.width, wrap);
                next += count;
            }
            EXPECT_EQ(next, logicalWords.size()) << key;

            // Unshaped, the same paragraph is broken in its logical order and shaped line by line:
            // the same lines.
            platform::SetLineShaper(
                [](std::string_view line) { return shell::ArabicRevertUtil::FixArabicParagraphLine(line); });
            const auto fromLogical = TtfLayoutLines({arabic, latin}, logical, wrap);
            platform::SetLineShaper(nullptr);
            ASSERT_EQ(fromLogical.size(), lines.size()) << key << " at " << wrap;
            for (std::size_t k = 0; k < lines.size(); ++k) {
                EXPECT_EQ(fromLogical[k].text, lines[k].text) << key << " line " << k;
            }
        }
    }
    TTF_CloseFont(arabic);
    TTF_CloseFont(latin);
}

}  // namespace
