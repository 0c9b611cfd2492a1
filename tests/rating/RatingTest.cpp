// The rating prompt through the player's taps on the shipped dialog: which finished games bring it
// up, what each button stores, opens and reports, and the game-over screen asking a second later.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/ScreenModules.h"
#include "platform/core/AnalyticsSink.h"
#include "platform/core/AppContext.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/PreferenceStore.h"
#include "platform/engine/components/Text.h"
#include "progress/ending/GameOverModule.h"
#include "progress/stats/PlayerStatsInfo.h"
#include "rules/GameController.h"
#include "services/rating/RateDialog.h"
#include "services/rating/RateStrategy.h"
#include "shell/ui/ExternalLinks.h"
#include "shell/ui/SupportMail.h"
#include "shell/ui/UIManager.h"
#include "tests/support/HeadlessApp.h"

namespace {

using services::RateDialog;
using services::RateStrategy;

// Both fields are text because the log's params hold them as strings, the count included. The
// defaulted comparison lets a test match a whole list of events in one EXPECT_EQ.
struct RatingEvent {
    std::string result;
    std::string times;
    bool operator==(const RatingEvent&) const = default;
};

// GoogleTest finds this operator when a comparison fails and prints the two fields instead of raw
// bytes.
std::ostream& operator<<(std::ostream& out, const RatingEvent& e) {
    return out << "{" << e.result << ", " << e.times << "}";
}

class RatingPrompt : public testing_support::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        app::RegisterScreenModules();
        platform::AnalyticsSink::SetFileEnabled(true);
        backend->Device().SetCaptureStandIn([](const std::filesystem::path& file) {
            std::ofstream(file) << "picture";
            return true;
        });
    }

    // A null from FindModule passes through the cast, so this also answers for a dialog that has
    // not been loaded. Showing relies on that and tests the pointer before it reads the element.
    RateDialog* Dialog() const {
        return dynamic_cast<RateDialog*>(ui::UIManager::GetInstance().FindModule(RateDialog::ModuleName));
    }
    bool Showing() const { return Dialog() && Dialog()->GetElement().ActiveSelf(); }

    // Shows the prompt for that finished game and lets the opening flourish end.
    void ShowAfterGame(int finishedGames) {
        RateStrategy::TryShowRateDialog(true, finishedGames);
        ASSERT_TRUE(Showing()) << "no prompt after game " << finishedGames;
        // The stars refuse taps while the flourish runs, so a test that taps one straight after
        // this helper depends on the wait. ASSERT also needs the helper to return void.
        ASSERT_TRUE(backend->StepUntil([this] { return Dialog()->StarsTakeTaps(); }, 5));
    }
    void StepUntilClosed() {
        // Closing may take some frames, so the helper steps until the dialog is inactive or the
        // limit of 2 runs out.
        EXPECT_TRUE(backend->StepUntil([this] { return !Showing(); }, 2));
    }

    // A missing element or one without a Text gives an empty string, so a wrong dialog shows up as
    // a label mismatch and not as a crash.
    std::string CancelLabel() const {
        const platform::Element* label = backend->FindNamed("CancelText#");
        const auto* text = label ? label->GetComponent<platform::Text>() : nullptr;
        return text ? text->GetText() : "";
    }

    // The rating events the second service was sent since the last call.
    std::vector<RatingEvent> TakeRatingEvents() {
        std::vector<RatingEvent> events;
        const auto file = platform::AnalyticsSink::LogFile();
        const auto text = platform::ReadWholeFile(file);
        std::error_code ec;
        // Removing the log after reading it is what limits the next call to newer events. The
        // error_code overload keeps a file that was never written from throwing, and the following
        // line then returns an empty list.
        std::filesystem::remove(file, ec);
        if (!text) return events;
        std::istringstream lines(*text);
        for (std::string line; std::getline(lines, line);) {
            const auto json = nlohmann::json::parse(line);
            // Each line of the log is a JSON object of its own. Entries for other services or
            // other events are skipped, so the expected lists need to name nothing but the second
            // service's rating events.
            if (json["service"] != "secondary" || json["event"] != "Rating") continue;
            events.push_back({json["params"]["result"], json["params"]["times"]});
        }
        return events;
    }

    const std::vector<std::string>& Opened() const { return backend->Device().OpenedUrls(); }
};

TEST_F(RatingPrompt, ComesOnlyAfterTheFirstThirdAndSeventhFinishedGame) {
    for (int finished = 1; finished <= 9; ++finished) {
        const bool expected = finished == 1 || finished == 3 || finished == 7;
        // Asked before the dialog is shown and cancelled: the third cancel sets the rated flag,
        // after which the answer for game 7 would be false.
        EXPECT_EQ(RateStrategy::ShouldShowRateDialog(finished), expected) << finished;
        RateStrategy::TryShowRateDialog(false, finished);  // a game left before its end never asks
        EXPECT_FALSE(Showing()) << finished;
        RateStrategy::TryShowRateDialog(true, finished);
        EXPECT_EQ(Showing(), expected) << finished;
        if (Showing()) {
            ASSERT_TRUE(backend->StepUntil([this] { return Dialog()->StarsTakeTaps(); }, 5));
            ASSERT_TRUE(backend->TapNamed("CancelBtn#"));
            // The dialog must be gone before the next round, which begins by expecting that
            // nothing is showing.
            StepUntilClosed();
        }
    }
    // Nine rounds with two calls each leave a count of 3, so refused calls do not count as
    // showings.
    EXPECT_EQ(RateStrategy::GetShowRateCount(), 3);
}

TEST_F(RatingPrompt, LaterTwiceThenCancelEndsThePromptForGood) {
    // The rows build on one another, because the label and the event follow the number of showings
    // and not the game number. Game 3 is the second showing, so it still reads Later and reports
    // Later2 with times 2; game 7 is the third and reads Cancel.
    const struct {
        int game;
        const char* label;
        RatingEvent sent;
    } showings[] = {
        {1, "Later", {"Later1", "1"}},
        {3, "Later", {"Later2", "2"}},
        {7, "Cancel", {"Cancel", "3"}},
    };
    for (const auto& showing : showings) {
        SCOPED_TRACE(showing.game);
        ShowAfterGame(showing.game);
        EXPECT_EQ(CancelLabel(), showing.label);
        EXPECT_FALSE(RateStrategy::GetHasRated());
        ASSERT_TRUE(backend->TapNamed("CancelBtn#"));
        StepUntilClosed();
        EXPECT_EQ(TakeRatingEvents(), std::vector<RatingEvent>{showing.sent});
    }
    // The third cancel sets the same flag as a real rating, though no star was tapped. Game 7
    // would otherwise bring the prompt up, so the refusal below comes from the flag.
    EXPECT_TRUE(RateStrategy::GetHasRated());
    EXPECT_FALSE(RateStrategy::ShouldShowRateDialog(7));
    EXPECT_TRUE(Opened().empty());
}

TEST_F(RatingPrompt, StarsTakeNoTapsUntilTheOpeningFlourishHasEnded) {
    RateStrategy::TryShowRateDialog(true, 1);
    backend->StepFrames(5);
    backend->TapNamed("StarBtn2#");  // refused: the stars' group does not take taps yet
    EXPECT_EQ(Dialog()->StarCount(), 0);
    ASSERT_TRUE(backend->StepUntil([this] { return Dialog()->StarsTakeTaps(); }, 5));
    // Checked again once taps are accepted: the early tap must have been dropped, not kept and
    // applied later.
    for (int i = 0; i < RateDialog::kStars; ++i)
        EXPECT_EQ(backend->FindNamed("StarLit" + std::to_string(i) + "#"), nullptr) << "lit star " << i;
}

TEST_F(RatingPrompt, FiveStarsOpenTheStorePageAndCloseAtOnce) {
    ShowAfterGame(1);
    // The star buttons are numbered from 0, so StarBtn4 is the fifth star. This one tap opens the
    // page, sets the flag and sends the event, with no further button.
    ASSERT_TRUE(backend->TapNamed("StarBtn4#"));
    EXPECT_EQ(Opened(), std::vector<std::string>{ui::ExternalLinks::GetInstance().StorePageAddress()});
    EXPECT_TRUE(Opened()[0].ends_with("marvoline"));
    EXPECT_TRUE(RateStrategy::GetHasRated());
    EXPECT_EQ(TakeRatingEvents(), (std::vector<RatingEvent>{{"5 stars", "1"}}));
    StepUntilClosed();
    EXPECT_TRUE(backend->Device().SharedMails().empty());
}

TEST_F(RatingPrompt, ThreeStarsOfferTheFeedbackMail) {
    ShowAfterGame(1);
    EXPECT_EQ(backend->FindNamed("FeedBackBtn#"), nullptr);
    ASSERT_TRUE(backend->TapNamed("StarBtn2#"));
    // Tapping StarBtn2 lights stars 0, 1 and 2 and leaves the later ones dark, which is the test i
    // < 3.
    for (int i = 0; i < RateDialog::kStars; ++i)
        EXPECT_EQ(backend->FindNamed("StarLit" + std::to_string(i) + "#") != nullptr, i < 3) << "lit star " << i;
    EXPECT_NE(backend->FindNamed("DivideImage#"), nullptr);
    // Three stars alone do not count as a rating yet; the flag is set once the feedback button has
    // been tapped.
    EXPECT_FALSE(RateStrategy::GetHasRated());

    ASSERT_TRUE(backend->TapNamed("FeedBackBtn#"));
    StepUntilClosed();
    EXPECT_EQ(TakeRatingEvents(), (std::vector<RatingEvent>{{"3 stars", "1"}}));
    EXPECT_TRUE(RateStrategy::GetHasRated());
    EXPECT_TRUE(Opened().empty());
    const auto& mails = backend->Device().SharedMails();
    // ASSERT stops the test here, because the lines below read the first mail and must not index
    // an empty list.
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].attachment, platform::DataFolder() / "EmailScreenCapture.jpg");
    EXPECT_EQ(mails[0].title, "Support (Quarvel)");
    EXPECT_EQ(mails[0].recipients, std::vector<std::string>{ui::ExternalLinks::GetInstance().supportEmail});
    EXPECT_EQ(mails[0].text, ui::SupportMailBody(backend->Device().Facts()));
}

TEST_F(RatingPrompt, TheGameOverScreenAsksASecondAfterItOpens) {
    // Both counts are set so that the finished games of the two variants add up to 1, a number
    // that brings the prompt up. GameEnd is set as well, since a game left before its end never
    // asks.
    progress::PlayerStatsInfo::Belote().gameFinished = 0;
    progress::PlayerStatsInfo::Coinche().gameFinished = 1;
    rules::GameController::GetInstance().GameEnd = true;
    ui::UIManager::GetInstance().LoadModule(progress::GameOverModule::ModuleName, ui::CanvasType::GameCanvas);
    backend->StepFrames(30);  // half a second of real time, less than a second of game time
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(backend->StepUntil([this] { return Showing(); }, 2));
    EXPECT_EQ(RateStrategy::GetShowRateCount(), 1);
}

}  // namespace
