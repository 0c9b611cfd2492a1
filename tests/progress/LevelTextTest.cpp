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
        {"Lv. {1}", false, "Lv. {1}", "Lv. {1} \u2192 Lv. {1}"},
        {"\uFEE9", true, "3\uFEE9", "2\uFEE9 \u2190 1\uFEE9"},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(progress::LevelText(row.format, 3, row.arabic), row.badge) << row.format;
        EXPECT_EQ(progress::LevelUpText(row.format, 1, 2, row.arabic), row.levelUp) << row.format;
    }
}
