// Every phase of a deal on screen, in English and Arabic, on a 16:9 and a 4:3 window: what should be
// showing is showing. With BELOTE_SHOTS_OUT naming a folder, each phase is also saved as a picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <tuple>

#include "flow/game/AutoPlayer.h"
#include "flow/table/CardInstance.h"
#include "flow/table/GameModule_Belote.h"
#include "flow/table/TableRound.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/sdl/SdlOffscreenPicture.h"
#include "rules/GameController.h"
#include "rules/PlayerController.h"
#include "shell/settings/GameConst.h"
#include "tests/table/TableFixture.h"

namespace flow_test {
namespace {

// One language and window size; together they name both the test run and its pictures.
struct Look {
    const char* language;
    int width;
    int height;
};

class TablePhases : public TableFixture, public testing::WithParamInterface<Look> {
protected:
    // Language and window size are set before the base SetUp, so they are in place when it runs.
    // The hint setting comes after it, so nothing done there can undo it.
    void SetUp() override {
        language = GetParam().language;
        windowWidth = GetParam().width;
        windowHeight = GetParam().height;
        TableFixture::SetUp();
        shell::GameConst::GetInstance().tipsOpen = true;
    }

    // Drawing is switched on and a frame is stepped even when no folder is given, so each phase is
    // drawn in every run. The step also moves the game on by one frame.
    void Shot(const std::string& phase) {
        backend->SetDrawing(true);
        backend->Step();
        const char* folder = std::getenv("BELOTE_SHOTS_OUT");
        if (!folder) return;
        std::filesystem::create_directories(folder);
        const Look look = GetParam();
        // For example, en_1280x720_1_dealing.png.
        const auto file =
            std::filesystem::path(folder) / (std::string(look.language) + "_" + std::to_string(look.width) + "x" +
                                             std::to_string(look.height) + "_" + phase + ".png");
        EXPECT_TRUE(platform::SaveDrawListPicture(backend->LastDrawList(), platform::CurrentScene().Screen(), file));
    }

    // A name that isn't found counts as not showing, and so does an element that is active itself
    // but sits under a hidden parent.
    bool Showing(const char* name) const {
        platform::Element* e = platform::HeadlessBackend::FindNamed(name);
        return e && e->ActiveInHierarchy();
    }

    bool HumanAsked() const { return game->Round() && game->Round()->WaitingForHumanCall(); }
    // Stricter than being asked for a card: the hand must also accept touches, so that a tap at
    // this moment counts.
    bool HumanToPlay() const {
        return game->Round() && game->Round()->WaitingForHumanCard() && Table().HandAcceptsTouches();
    }
    int HumanHandObjects() const {
        platform::Element* hand = Table().HandArea(0);
        return hand ? static_cast<int>(hand->ChildCount()) : 0;
    }
};

// Walks through one deal in playing order. Each wait starts where the last phase ended, so moving
// a phase changes what the later ones find.
TEST_P(TablePhases, BeloteFromTheDealToTheResult) {
    StartGame(platform::GameMode::Belote, 5);
    // Three cards are fewer than a full hand of eight, so the picture is taken while the hand is
    // still filling.
    ASSERT_TRUE(RunUntil([this] { return HumanHandObjects() >= 3; }, 20));
    Shot("1_dealing");

    // Until the human is asked in the selection (a deal taken before the human's turn is played on).
    ASSERT_TRUE(RunUntil([this] { return HumanAsked(); }, 1200));
    EXPECT_TRUE(Showing("SelectTrumpCardModule"));
    EXPECT_TRUE(Showing("PassBtn#"));
    Shot("2_selection");

    // Exactly two cards catches the trick half played.
    ASSERT_TRUE(RunUntil([] { return rules::GameController::GetInstance().cardsInDropPool.size() == 2; }, 600));
    Shot("3_mid_trick");

    // The previous trick, once one was collected, at the human's turn.
    ASSERT_TRUE(RunUntil([this] { return Showing("PreviousRoundCards#") && HumanToPlay(); }, 600));
    // The script stays silent while the panels are opened, so the game waits at the human's turn
    // and no card is played by it.
    humanActs = false;
    ASSERT_TRUE(backend->TapNamed("PreviousRoundCards#"));
    EXPECT_TRUE(Showing("CardsPanel#"));
    Shot("4_previous_trick");
    // The same button closes the panel again, which clears the table before the menu is opened.
    ASSERT_TRUE(backend->TapNamed("PreviousRoundCards#"));

    ASSERT_TRUE(backend->TapNamed("GameModeButton#"));
    EXPECT_TRUE(Showing("MenuPanel#"));
    Shot("5_menu");
    ASSERT_TRUE(backend->TapNamed("LeaveBtn#"));
    EXPECT_TRUE(Showing("LeavePanel#"));
    Shot("6_leave");
    // The panels are closed in reverse order, first the leave question and then the menu. Resume
    // has to come before the next wait, because the menu stops the game clock that the wait is
    // measured by.
    ASSERT_TRUE(backend->TapNamed("StayBtn#"));
    ASSERT_TRUE(backend->TapNamed("ResumeBtn#"));
    humanActs = true;

    ASSERT_TRUE(RunUntil([this] { return game->stateName == "settleScore"; }, 1200));
    // Half a second of real time for the result to appear after the state is entered.
    backend->StepFrames(30);
    EXPECT_TRUE(Showing("DealResult#"));
    Shot("7_result");
}

// Goes from the auction to a refused card in one game. The seed fixes the deal, and the wait below
// plays on until the human holds a card outside the legal ones.
TEST_P(TablePhases, CoincheAuctionAndAnIllegalCardsHint) {
    StartGame(platform::GameMode::Coinche, 9);
    ASSERT_TRUE(RunUntil([this] { return HumanAsked(); }, 1200));
    EXPECT_TRUE(Showing("SuitBtn4#"));
    Shot("8_auction");

    // A card the human may not play: it shakes and the hint says why.
    std::optional<rules::Card> illegal;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!HumanToPlay()) return false;
            const flow::RoundNeed& need = game->Round()->Driver().Next();
            // Nothing is set when the whole hand is legal, so the script then plays a card and the
            // search goes on at a later turn.
            for (const rules::Card& card : rules::PlayerController::GetInstance().GetPlayer(0)->handCards)
                if (std::find(need.legal.begin(), need.legal.end(), card) == need.legal.end()) illegal = card;
            return illegal.has_value();
        },
        3000));
    const auto at = flow::AutoPlayer::TouchPoint(flow::CardInstance::ObjectName(*illegal));
    ASSERT_TRUE(at.has_value());
    backend->TapCanvas(*at);
    EXPECT_TRUE(Showing("TipsTextObj"));
    Shot("9_hint");
}

// 1280 x 720 is 16:9 and 1024 x 768 is 4:3; 1680 x 720 adds a still wider window, in English only.
INSTANTIATE_TEST_SUITE_P(Looks, TablePhases,
                         testing::Values(Look{"en", 1280, 720}, Look{"ar", 1280, 720}, Look{"en", 1024, 768},
                                         Look{"ar", 1024, 768}, Look{"en", 1680, 720}),
                         [](const testing::TestParamInfo<Look>& info) {
                             // The size is part of the name because the language alone repeats,
                             // and test names must be unique: en_1280x720, en_1024x768,
                             // en_1680x720.
                             return std::string(info.param.language) + "_" + std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace flow_test
