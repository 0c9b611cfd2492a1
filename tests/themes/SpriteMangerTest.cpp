/*
 * Checks how a picture name plus the player's choices becomes a sprite, and that the sprite's file
 * exists. The tests set design, back, mode and language through a provider that SpriteManger asks,
 * then look sprites up and compare texture paths, loaded table counts and log lines. One fixture
 * reads the build's own art; the other points the resource root at a nearly empty temporary folder
 * to see missing and malformed tables reported.
 */
#include "shell/themes/SpriteManger.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "tests/support/FreshApp.h"
#include "tests/themes/BuiltArt.h"

namespace {

using platform::LogLevel;
using themes::SpriteChoices;
using themes::SpriteManger;

// Every picture the screens ask for by name.
const std::vector<std::string> kThemePictures = {"BGImage0",      "BGImage1",      "BGImage2",     "Back_Normal",
                                                 "Back_Christmas", "ThemePreview0", "ThemePreview1", "ThemePreview2",
                                                 "CardPreview0",  "CardPreview1",  "CardPreview2"};
const std::vector<std::string> kLanguagePictures = {
    "WIN",        "FINISHED",        "LEVEL UP",        "Lv",
    "Attention",  "QUIT",            "BACK",            "RuleTrump",
    "RuleNoTrump", "RuleSuitSelect1", "RuleSuitSelect2", "CoincheRuleSelect",
    "CoincheRuleResult", "GameMode_b",  "GameMode_c"};
const std::vector<std::string> kModePictures = {"logo", "logo_hall"};
const std::vector<std::string> kInterfacePictures = {
    "Tie0", "Tie1", "CardBackLight_Left", "CardBackLight_Middle", "CardBackLight_Right", "CardBackLight_Single"};

// Four suits times the numbers 7 to 14 give 32 names, from "s7" to "d14"; the tests look up faces
// and small cards by these same names.
std::vector<std::string> CardNames() {
    std::vector<std::string> names;
    for (char suit : {'s', 'h', 'c', 'd'})
        for (int number = 7; number <= 14; ++number) names.push_back(suit + std::to_string(number));
    return names;
}

class SpriteMangerTest : public themes_testing::BuiltArt {
protected:
    // The provider captures the shared pointer, not the values, so it answers with whatever the
    // latest call stored. Its own copy of the pointer also keeps the choices alive should the
    // provider outlast the fixture. The fields are, in order, design, back, Coinche mode and
    // language.
    void Choose(SpriteChoices next) {
        *choices = next;
        SpriteManger::SetChoicesProvider([c = choices] { return *c; });
    }

    // A sprite that names a picture file the build actually made.
    void ExpectDrawable(const platform::Sprite& sprite, const std::string& what) {
        // A failed ASSERT leaves only this helper, so the calling test goes on and reports its
        // other pictures too. Stopping here avoids checking the path of an empty sprite.
        ASSERT_FALSE(sprite.Empty()) << what;
        EXPECT_TRUE(std::filesystem::is_regular_file(platform::Resources().Root() / sprite.texture))
            << what << " -> " << sprite.texture;
        EXPECT_GT(sprite.rect.width, 0) << what;
        EXPECT_GT(sprite.rect.height, 0) << what;
    }

    std::shared_ptr<SpriteChoices> choices = std::make_shared<SpriteChoices>();
};

TEST_F(SpriteMangerTest, EveryPictureTheScreensNameExistsInEveryLanguageDesignAndMode) {
    platform::LogCapture log;
    for (const std::string& name : kThemePictures) ExpectDrawable(SpriteManger::GetThemeSprite(name), name);
    for (const std::string& name : kInterfacePictures) ExpectDrawable(SpriteManger::GetInterfaceSprite(name), name);
    for (int avatar = 0; avatar < SpriteManger::kAvatarCount; ++avatar)
        ExpectDrawable(SpriteManger::GetAvatarSprite(avatar), "avatar " + std::to_string(avatar));

    // Mode and language are crossed because mode pictures depend on both: 13 languages, 2 modes
    // and 17 names make 442 lookups.
    for (int language = 0; language < 13; ++language) {
        for (bool coinche : {false, true}) {
            Choose({0, 0, coinche, language});
            const std::string where = " in language " + std::to_string(language) + (coinche ? " Coinche" : " Belote");
            for (const std::string& name : kLanguagePictures)
                ExpectDrawable(SpriteManger::GetLanguageSprite(name), name + where);
            for (const std::string& name : kModePictures)
                ExpectDrawable(SpriteManger::GetGameModeSprite(name), name + where);
        }
    }
    // Design and back are chosen separately, so each of the 3 designs is combined with both backs.
    for (int design = 0; design < 3; ++design) {
        for (int back = 0; back < 2; ++back) {
            Choose({design, back, false, 0});
            const std::string where = " of design " + std::to_string(design);
            for (const std::string& card : CardNames()) {
                ExpectDrawable(SpriteManger::GetCardFaceSprite(card), card + where);
                ExpectDrawable(SpriteManger::GetLittleCardSprite(card), "small " + card + where);
            }
            ExpectDrawable(SpriteManger::GetCardBackSprite(), "back " + std::to_string(back));
        }
    }
    // The capture was opened before the first lookup, so an error logged by any of them fails the
    // test, even if the sprite returned looked usable.
    EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
}

TEST_F(SpriteMangerTest, ChoicesPickTheirTables) {
    struct Case {
        SpriteChoices choices;
        std::string face, little, back;
    };
    // Design 1 has its own faces but shares the small cards of design 0, whereas design 2 has its
    // own of both. The back follows the second number alone, which is why design 2 with back 0
    // shows Back_Normal.
    const Case cases[] = {
        {{0, 0, false, 0}, "Art/Cards/Normal/s14.png", "Art/Cards/LittleCards_Normal.png", "Art/Cards/Back_Normal.png"},
        {{1, 1, false, 0}, "Art/Cards/Christmas/s14.png", "Art/Cards/LittleCards_Normal.png",
         "Art/Cards/Back_Christmas.png"},
        {{2, 0, false, 0}, "Art/Cards/France/s14.png", "Art/Cards/LittleCards_France.png", "Art/Cards/Back_Normal.png"},
        // Out-of-range choices fall back to the plain design and back.
        {{7, 5, false, 0}, "Art/Cards/Normal/s14.png", "Art/Cards/LittleCards_Normal.png", "Art/Cards/Back_Normal.png"},
    };
    for (const Case& c : cases) {
        Choose(c.choices);
        EXPECT_EQ(SpriteManger::GetCardFaceSprite("s14").texture, c.face);
        EXPECT_EQ(SpriteManger::GetLittleCardSprite("s14").texture, c.little);
        EXPECT_EQ(SpriteManger::GetCardBackSprite().texture, c.back);
    }
}

TEST_F(SpriteMangerTest, SmallCardsAreDistinctCellsOfOneSheet) {
    std::vector<platform::SpriteRect> cells;
    for (const std::string& card : CardNames()) {
        const platform::Sprite sprite = SpriteManger::GetLittleCardSprite(card);
        for (const platform::SpriteRect& other : cells) {
            // Two cells overlap when they cross on both axes. The comparisons are strict, so
            // neighbours may touch: with x 0 and width 40, a cell starting at x 40 does not
            // overlap, since 40 < 40 is false.
            const bool overlap = sprite.rect.x < other.x + other.width && other.x < sprite.rect.x + sprite.rect.width &&
                                 sprite.rect.y < other.y + other.height && other.y < sprite.rect.y + sprite.rect.height;
            EXPECT_FALSE(overlap) << card;
        }
        cells.push_back(sprite.rect);
    }
}

// The number in the name is the language value as given, even outside 0 to 12; only the code falls
// back to "en", so 13 gives "13_en" and -1 gives "-1_en".
TEST_F(SpriteMangerTest, LanguageTablesAreNamedByValueAndCode) {
    const std::pair<int, const char*> cases[] = {{0, "0_en"}, {1, "1_fr"},   {2, "2_ar"},  {3, "3_bu"},
                                                 {11, "11_se"}, {12, "12_tu"}, {13, "13_en"}, {-1, "-1_en"}};
    for (const auto& [language, table] : cases) EXPECT_EQ(SpriteManger::LanguageTableName(language), table);
}

// The language number is part of the name looked up, so "WIN" is sought with the ending 1 in
// French. Mode pictures also depend on the mode, ending in _b for Belote and _c for Coinche. The
// second Choose has no Init after it: the mode is read at each lookup.
TEST_F(SpriteMangerTest, FrenchPicturesComeFromTable1FrUnderNamesEndingIn1) {
    Choose({0, 0, false, 1});
    SpriteManger::Init();
    EXPECT_EQ(SpriteManger::GetLanguageSprite("WIN").texture, "Art/Language/French/WIN.png");
    EXPECT_EQ(SpriteManger::GetGameModeSprite("logo_hall").texture, "Art/Language/French/logo_hall_b.png");
    Choose({0, 0, true, 1});
    EXPECT_EQ(SpriteManger::GetGameModeSprite("logo_hall").texture, "Art/Language/French/logo_hall_c.png");
}

// Loading Arabic must push English out, so the table count stays the same instead of growing with
// each change of language.
TEST_F(SpriteMangerTest, LanguageChangeReplacesTheLanguageTable) {
    Choose({0, 0, false, 0});
    SpriteManger::Init();
    const int loaded = SpriteManger::LoadedTableCount();
    Choose({0, 0, false, 2});
    SpriteManger::UpdateLanguageSprite();
    EXPECT_EQ(SpriteManger::LoadedTableCount(), loaded);
    EXPECT_EQ(SpriteManger::GetLanguageSprite("WIN").texture, "Art/Language/Arabic/WIN.png");
    // A language switched without the reload still finds its own pictures.
    Choose({0, 0, false, 6});
    EXPECT_EQ(SpriteManger::GetLanguageSprite("WIN").texture, "Art/Language/German/WIN.png");
}

// The fallback has to cover the picture name as well as the table. Seeking "WIN" with the ending
// 13 among the English entries, which end in 0, would miss and log an error, and the test allows
// none.
TEST_F(SpriteMangerTest, LanguageOutsideTheThirteenDrawsEnglishWords) {
    platform::LogCapture log;
    for (int language : {13, -1, 99}) {
        Choose({0, 0, false, language});
        EXPECT_EQ(SpriteManger::GetLanguageSprite("WIN").texture, "Art/Language/English/WIN.png") << language;
    }
    EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
}

// Init loads only the faces of the chosen design. Design 1 raises the count from 4 to 5 at its
// first lookup, and going back to design 0 loads nothing, so it stays at 5.
TEST_F(SpriteMangerTest, StartUpLoadsFourTablesAndCardTablesJoinOnFirstUse) {
    Choose({0, 0, false, 0});
    SpriteManger::Init();
    EXPECT_EQ(SpriteManger::LoadedTableCount(), 4);  // theme, small cards, language, faces of design 0
    Choose({1, 0, false, 0});
    SpriteManger::GetCardFaceSprite("h9");
    EXPECT_EQ(SpriteManger::LoadedTableCount(), 5);
    Choose({0, 0, false, 0});
    SpriteManger::GetCardFaceSprite("h9");
    EXPECT_EQ(SpriteManger::LoadedTableCount(), 5);  // a loaded design stays loaded
}

// The message gives the name really sought, with its language ending: "Nothing" is reported as
// "Nothing_0" in table "0_en". Avatars are picked by number, so theirs names the number instead.
TEST_F(SpriteMangerTest, UnknownNameIsAnErrorNamingItAndItsTable) {
    platform::LogCapture log;
    EXPECT_TRUE(SpriteManger::GetThemeSprite("BGImage9").Empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "SpriteManger: no sprite \"BGImage9\" in table \"MultiThemeSprite\""), 1);
    EXPECT_TRUE(SpriteManger::GetLanguageSprite("Nothing").Empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "SpriteManger: no sprite \"Nothing_0\" in table \"0_en\""), 1);
    EXPECT_TRUE(SpriteManger::GetAvatarSprite(16).Empty());
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "no avatar 16"), 1);
}

// Builds on FreshApp rather than BuiltArt so that no real art can be found: each test starts with
// an empty SpriteTable folder and writes only the table it needs.
class SpriteMangerBadDataTest : public testing_support::FreshApp {
protected:
    void SetUp() override {
        FreshApp::SetUp();
        // Process id and test name make the folder unique, so tests running side by side do not
        // delete each other's files.
        root = std::filesystem::temp_directory_path() /
               ("belote-themes-" + std::to_string(::getpid()) + "-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(root / "SpriteTable");
        platform::AppContext::Current().SetResourceRoot(root);
    }
    void TearDown() override {
        std::filesystem::remove_all(root);
        FreshApp::TearDown();
    }
    std::filesystem::path root;
};

// The second lookup must not report the missing table again; otherwise a screen asking for many
// pictures would fill the log with the same line.
TEST_F(SpriteMangerBadDataTest, MissingTableIsReportedOnceAndGivesEmptySprites) {
    platform::LogCapture log;
    EXPECT_TRUE(SpriteManger::GetThemeSprite("BGImage0").Empty());
    EXPECT_TRUE(SpriteManger::GetThemeSprite("BGImage1").Empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "SpriteManger: sprite table \"SpriteTable/MultiThemeSprite\" not found"), 1);
}

TEST_F(SpriteMangerBadDataTest, MalformedTableIsReportedByNameAndGivesEmptySprites) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Init reads it. The text breaks off inside an entry, which makes it invalid JSON.
    std::ofstream(root / "SpriteTable" / "CardTexture_Normal.json") << "{\"list\": [{\"name\": ";
    platform::LogCapture log;
    SpriteManger::Init();
    EXPECT_TRUE(SpriteManger::GetCardFaceSprite("s14").Empty());
    // The other start-up tables are missing here and may log errors of their own, so only lines
    // naming this table are counted. One line for both Init and the lookup shows that the failure
    // is remembered.
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "SpriteTable/CardTexture_Normal: not a sprite table"), 1);
}

}  // namespace
