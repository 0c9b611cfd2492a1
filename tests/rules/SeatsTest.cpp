// Seats, partners, the per-suit view, and the computer players' avatars and names.
#include <gtest/gtest.h>

#include <set>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "rules/PlayerController.h"
#include "tests/rules/CardText.h"
#include "tests/support/FreshApp.h"

namespace rules_test {
namespace {

using rules::CardSuit;
using rules::PlayerController;

// Writes the suits in the view's own iteration order, so comparing texts also checks the order. An
// empty view gives an empty text, with no separator.
std::string ViewText(const rules::SuitCardsMap& view) {
    std::string text;
    for (const auto& [suit, cards] : view)
        text += (text.empty() ? "" : " | ") + std::string(1, rules::SuitLetter(suit)) + ": " + Text(cards);
    return text;
}

// In the first row diamonds have one card and come first, hearts and clubs tie at two and hearts
// appear earlier in the hand, and spades with three come last. Inside a suit the ten stands before
// the jack, unlike the plain trick order of the game.
TEST(PerSuitView, ShortestSuitFirstTiesByFirstAppearance) {
    struct Row {
        const char* hand;
        const char* view;
    };
    const Row rows[] = {
        {"hK s7 cA sJ h9 d8 sT cQ", "d: d8 | h: h9 hK | c: cQ cA | s: s7 sT sJ"},
        {"cA c7 cT", "c: c7 cT cA"},
        {"dA sA hA cA", "d: dA | s: sA | h: hA | c: cA"},
        {"s9 h8 h7 s8 dK dQ dJ", "s: s8 s9 | h: h7 h8 | d: dJ dQ dK"},
        {"", ""},
    };
    for (const Row& row : rows) {
        rules::PlayerInfo seat(1);
        for (const auto& card : Cards(row.hand)) seat.AddHandCard(card);
        seat.InitHandCardsDic();
        EXPECT_EQ(ViewText(seat.handCardInfoDic), row.view) << "hand " << row.hand;
    }
}

// Removing the only spade must take the whole suit out of the view; an empty spade entry left
// behind would show up in the text.
TEST(PerSuitView, RebuildReplacesTheOldView) {
    rules::PlayerInfo seat(2);
    for (const auto& card : Cards("hK hQ s7")) seat.AddHandCard(card);
    seat.InitHandCardsDic();
    seat.RemoveHandCard(C("s7"));
    seat.InitHandCardsDic();
    EXPECT_EQ(ViewText(seat.handCardInfoDic), "h: hQ hK");
    // The remaining cards still carry the number given to the seat's constructor as their owner.
    EXPECT_EQ(seat.handCards[0].owner, 2);
}

class SeatRegistry : public testing_support::FreshApp {
protected:
    // The avatars kept in the app's preferences, as the profile wires them.
    void SetUp() override {
        FreshApp::SetUp();
        // The tests below spell the key out as text, so changing this constant's value makes them
        // fail instead of silently losing stored avatars.
        const std::string key = PlayerController::kAiHeadTokenIndexKey;
        // These hooks run after SetUp has returned, so each one captures its own copy of the key.
        Players().loadAiAvatars = [key] { return platform::Preferences().GetString(key); };
        Players().saveAiAvatars = [key](const std::string& text) { platform::Preferences().SetString(key, text); };
        Players().forgetAiAvatars = [key] { platform::Preferences().DeleteKey(key); };
    }
    PlayerController& Players() { return PlayerController::GetInstance(); }
    // Not part of SetUp, because some tests need to start with empty or very short lists.
    void LoadNames() {
        Players().SetNameLists({"Marc", "Louis", "Paul", "Jean", "Hugo", "Leo"},
                               {"Marie", "Julie", "Lea", "Emma", "Chloe", "Ines"});
    }
};

TEST_F(SeatRegistry, SeatsAndPartnersAndGroups) {
    Players().CreatePlayers();
    ASSERT_EQ(Players().AIList.size(), 4u);
    for (int seat = 0; seat < 4; ++seat) {
        rules::PlayerInfo* info = Players().GetPlayer(seat);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->playerID, seat);
        // AIList is indexed by seat and points at the seat's own AI object, not at a copy.
        EXPECT_EQ(Players().AIList[static_cast<std::size_t>(seat)], &info->mySimpleAI());
        EXPECT_EQ(info->mySimpleAI().partner, Players().GetPlayer((seat + 2) % 4)) << seat;
        EXPECT_EQ(info->GetGroup(), seat % 2 == 0 ? rules::Group::US : rules::Group::THEM);
    }
    // A second call keeps the seats.
    rules::PlayerInfo* first = Players().GetPlayer(0);
    Players().CreatePlayers();
    // Pointers to seats taken earlier must survive a repeated CreatePlayers, so the same address
    // is expected. A seat number past 3 gives null.
    EXPECT_EQ(Players().GetPlayer(0), first);
    EXPECT_EQ(Players().GetPlayer(4), nullptr);
}

TEST_F(SeatRegistry, DrawnAvatarsAreStoredAndReturn) {
    // Slot 0 is the human's and comes from this source; it is neither drawn nor written to the
    // stored text.
    Players().humanAvatarSource = [] { return 7; };
    Players().InitAiHeadTokenIndex(platform::GameRandom());
    const auto drawn = Players().aiHeadToken;
    EXPECT_EQ(drawn[0], 7);
    const std::set<int> allowed = {2, 6, 5, 4, 13, 10, 3, 12, 11, 9, 8};
    for (int seat = 1; seat < 4; ++seat) EXPECT_TRUE(allowed.count(drawn[static_cast<std::size_t>(seat)])) << seat;
    const std::string stored = platform::Preferences().GetString("AiHeadTokenIndexKey_0");
    EXPECT_EQ(stored, std::to_string(drawn[1]) + ";" + std::to_string(drawn[2]) + ";" + std::to_string(drawn[3]));

    // Wiped in memory so that the same avatars can come back only by way of the stored text; the
    // human's 7 is asked for again.
    Players().aiHeadToken = {};
    Players().InitAiHeadTokenIndex(platform::GameRandom());
    EXPECT_EQ(Players().aiHeadToken, drawn);

    // Clearing the seats also forgets the stored avatars, through the forgetAiAvatars hook.
    Players().ClearPlayers();
    EXPECT_FALSE(platform::Preferences().HasKey("AiHeadTokenIndexKey_0"));
}

TEST_F(SeatRegistry, StoredAvatarsAreReadAndBadOnesRedrawn) {
    struct Row {
        const char* stored;
        // True when the text holds exactly three usable numbers. Repeats such as 2;4;4 are
        // accepted, while a missing, non-numeric or negative entry causes a new draw and leaves
        // the row's avatars unused.
        bool readBack;
        std::array<int, 3> avatars;
    };
    const Row rows[] = {
        {"5;12;3", true, {5, 12, 3}}, {"2;4;4", true, {2, 4, 4}}, {"5;12", false, {}},
        {"a;b;c", false, {}},         {"5;-1;3", false, {}},      {"", false, {}},
    };
    for (const Row& row : rows) {
        platform::LogCapture log;
        platform::Preferences().SetString("AiHeadTokenIndexKey_0", row.stored);
        Players().InitAiHeadTokenIndex(platform::GameRandom());
        const auto& tokens = Players().aiHeadToken;
        if (row.readBack) {
            // The outer parentheses keep the commas inside the braces from splitting the macro's
            // arguments.
            EXPECT_EQ((std::array<int, 3>{tokens[1], tokens[2], tokens[3]}), row.avatars) << row.stored;
        } else {
            // Redrawn from the list and stored again in the right form.
            const std::string stored = platform::Preferences().GetString("AiHeadTokenIndexKey_0");
            // For the row 5;12 the preference must now hold three numbers that match seats 1 to 3,
            // so the next start reads them back.
            EXPECT_EQ(stored, std::to_string(tokens[1]) + ";" + std::to_string(tokens[2]) + ";" + std::to_string(tokens[3]))
                << row.stored;
        }
    }
}

TEST_F(SeatRegistry, NamesMatchTheAvatarsGenderAndNeverRepeat) {
    LoadNames();
    Players().CreatePlayers();
    // Marc is also in the male list, so the draw has to pass over the human's name to keep four
    // distinct ones.
    Players().humanNameSource = [] { return std::string("Marc"); };
    // Fixes three male avatars for all thirty games, since each InitAiHeadTokenIndex reads this
    // text again.
    platform::Preferences().SetString("AiHeadTokenIndexKey_0", "2;4;4");
    for (int game = 0; game < 30; ++game) {
        // A copy, not a reference: InitAiName overwrites the array, and the check below needs the
        // names from before.
        const auto previous = Players().aiName;
        Players().InitAiHeadTokenIndex(platform::GameRandom());
        Players().InitAiName(platform::GameRandom());
        const auto& names = Players().aiName;
        EXPECT_EQ(names[0], "Marc");
        std::set<std::string> distinct(names.begin(), names.end());
        EXPECT_EQ(distinct.size(), 4u) << names[1] << " " << names[2] << " " << names[3];
        for (int seat = 1; seat < 4; ++seat) {
            const auto& name = names[static_cast<std::size_t>(seat)];
            const auto& male = Players().Male;
            EXPECT_NE(std::find(male.begin(), male.end(), name), male.end()) << name << " is not a male name";
            // The drawn name must also reach the seat's own playerName, not just the controller's
            // array.
            EXPECT_EQ(Players().GetPlayer(seat)->playerName, name);
            // Never a name a later seat held in the previous game.
            for (int later = seat + 1; later < 4; ++later)
                EXPECT_NE(name, previous[static_cast<std::size_t>(later)]) << "game " << game << " seat " << seat;
        }
    }
}

TEST_F(SeatRegistry, FemaleAvatarsGetFemaleNames) {
    LoadNames();
    Players().CreatePlayers();
    // Avatars 9 and 13 call for female names and 2 for a male one, so a single draw has to use
    // both lists.
    platform::Preferences().SetString("AiHeadTokenIndexKey_0", "9;13;2");
    Players().InitAiHeadTokenIndex(platform::GameRandom());
    Players().InitAiName(platform::GameRandom());
    const auto& female = Players().Female;
    EXPECT_NE(std::find(female.begin(), female.end(), Players().aiName[1]), female.end());
    EXPECT_NE(std::find(female.begin(), female.end(), Players().aiName[2]), female.end());
    const auto& male = Players().Male;
    EXPECT_NE(std::find(male.begin(), male.end(), Players().aiName[3]), male.end());
}

TEST_F(SeatRegistry, AnEmptyListCallsTheLoaderFirst) {
    int loads = 0;
    Players().nameFilesLoader = [&](PlayerController& players) {
        ++loads;
        players.SetNameLists({"Marc", "Louis", "Paul", "Jean", "Hugo"}, {"Marie", "Julie", "Lea", "Emma", "Chloe"});
    };
    Players().InitAiHeadTokenIndex(platform::GameRandom());
    Players().InitAiName(platform::GameRandom());
    // Three seats need names, yet one load is enough because the loader fills both lists at once.
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(Players().aiName[1].empty());
}

// This test sets neither name lists nor a loader. The seats must still get four different names,
// and at least one error must be logged.
TEST_F(SeatRegistry, WithoutNamesSeatsGetDistinctPlainNames) {
    platform::LogCapture log;
    Players().InitAiHeadTokenIndex(platform::GameRandom());
    Players().InitAiName(platform::GameRandom());
    std::set<std::string> distinct(Players().aiName.begin(), Players().aiName.end());
    EXPECT_EQ(distinct.size(), 4u);
    EXPECT_GE(log.CountAt(platform::LogLevel::Error), 1);
}

TEST_F(SeatRegistry, AShortListNumbersANameInsteadOfLoopingForever) {
    Players().SetNameLists({"Marc"}, {"Marie"});
    // Avatars 2 and 4 both need a male name while the list holds only one, so one seat has to get
    // an altered name.
    platform::Preferences().SetString("AiHeadTokenIndexKey_0", "2;4;5");
    Players().InitAiHeadTokenIndex(platform::GameRandom());
    Players().InitAiName(platform::GameRandom());
    std::set<std::string> distinct(Players().aiName.begin(), Players().aiName.end());
    EXPECT_EQ(distinct.size(), 4u);
}

TEST_F(SeatRegistry, ClearHandCardsEmptiesEveryHand) {
    Players().CreatePlayers();
    // Gives each seat a different card, so an empty hand afterwards shows that this seat was
    // cleared.
    for (int seat = 0; seat < 4; ++seat) Players().GetPlayer(seat)->AddHandCard(rules::Card::FromDeckIndex(seat));
    Players().ClearHandCards();
    for (int seat = 0; seat < 4; ++seat) EXPECT_TRUE(Players().GetPlayer(seat)->handCards.empty());
}

}  // namespace
}  // namespace rules_test
