#include <gtest/gtest.h>

#include "progress/rank/LevelText.h"

TEST(LevelText, FormatsInReadingOrder) {
    struct Case {
        const char* format;
        bool arabic;
        const char* badge;    // level 3
        const char* levelUp;  // 1 to 2
    };
    const Case cases[] = {
        {"Lv. {0}", false, "Lv. 3", "Lv. 1 \u2192 Lv. 2"},
        {"Niv. {0}", false, "Niv. 3", "Niv. 1 \u2192 Niv. 2"},
        {"{0}{0}", false, "33", "11 \u2192 22"},
        {"Lv.", false, "Lv. 3", "Lv. 1 \u2192 Lv. 2"},  // a translation that lost its placeholder
        {"Lv. {1}", false, "Lv. {1} 3", "Lv. {1} 1 \u2192 Lv. {1} 2"},
        // "مستوى {0}": the word with a space before the number, shaped; digits Arabic-Indic; in a
        // level-up the new level comes first (leftmost) with the arrow pointing at it.
        {"\u0645\u0633\u062A\u0648\u0649 {0}", true, "\u0663 \uFEEF\uFEEE\uFE98\uFEB4\uFEE3",
         "\u0662 \uFEEF\uFEEE\uFE98\uFEB4\uFEE3 \u2190 \u0661 \uFEEF\uFEEE\uFE98\uFEB4\uFEE3"},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(progress::LevelText(row.format, 3), row.badge) << row.format;
        EXPECT_EQ(progress::LevelUpText(row.format, 1, 2, row.arabic), row.levelUp) << row.format;
    }
}
