// The pulse that marks whose turn it is: the seat's avatar with its frame, and its tie, grow to 1.1
// times their scale and come back, even when pulsed again before the last pulse ended.
#include <gtest/gtest.h>

#include "flow/table/GameModule_Belote.h"
#include "flow/table/TableRound.h"
#include "platform/engine/Element.h"
#include "platform/time/MainLoop.h"
#include "shell/settings/GameConst.h"
#include "tests/table/TableFixture.h"

namespace flow_test {
namespace {

class AvatarPulse : public TableFixture {
protected:
    // The table waiting for the human's card: nothing else pulses meanwhile.
    void SetUp() override {
        TableFixture::SetUp();
        shell::GameConst::GetInstance().tipsOpen = false;  // the pulse does not depend on the hints
        StartGame(platform::GameMode::Belote, 91);
        ASSERT_TRUE(RunUntil([this] { return game->Round() && game->Round()->WaitingForHumanCard(); }, 1200));
        humanActs = false;
        backend->StepFrames(30);  // the human's own pulse is over
    }
    platform::Element& Named(const std::string& name) const {
        platform::Element* e = Table().GetElement().FindDescendant(name);
        EXPECT_NE(e, nullptr) << name;
        return *e;
    }
    static float Width(const platform::Element& e) {
        const auto corners = e.WorldCorners();
        return corners[2].x - corners[1].x;
    }
    // Game seconds pass in frames of a sixtieth of a second of real time.
    void GameSeconds(double seconds) {
        const double until = platform::MainLoop().Clock().GameTime() + seconds;
        while (platform::MainLoop().Clock().GameTime() < until - 1e-9) backend->Step(1.0 / 60);
    }
};

TEST_F(AvatarPulse, AvatarFrameAndTieGrowATenthAndComeBack) {
    for (int seat : {1, 2, 3}) {
        platform::Element& frame = Named("HeadImageBg" + std::to_string(seat) + "#");
        platform::Element& tie = Named("Tie" + std::to_string(seat) + "#");
        const platform::Element& avatar = Named("HeadImage" + std::to_string(seat) + "#");
        const float frameScale = frame.LocalScale().x, tieScale = tie.LocalScale().x, avatarWidth = Width(avatar);

        Table().PlayTipAnimation(seat);
        GameSeconds(0.12);
        EXPECT_NEAR(frame.LocalScale().x, frameScale * 1.1f, 0.01f) << "seat " << seat;
        EXPECT_NEAR(tie.LocalScale().x, tieScale * 1.1f, 0.01f) << "seat " << seat;
        EXPECT_NEAR(Width(avatar), avatarWidth * 1.1f, avatarWidth * 0.01f) << "seat " << seat;
        GameSeconds(0.12);
        EXPECT_FLOAT_EQ(frame.LocalScale().x, frameScale) << "seat " << seat;
        EXPECT_FLOAT_EQ(tie.LocalScale().x, tieScale) << "seat " << seat;
        EXPECT_NEAR(Width(avatar), avatarWidth, avatarWidth * 0.001f) << "seat " << seat;
    }
}

// Seats pulsed in quick succession (a fast auction) never leave an avatar grown.
TEST_F(AvatarPulse, APulseOverAPulseEndsAtTheRestingScale) {
    platform::Element& frame = Named("HeadImageBg1#");
    const float rest = frame.LocalScale().x;
    Table().PlayTipAnimation(1);
    GameSeconds(0.06);
    Table().PlayTipAnimation(1);
    GameSeconds(0.12);
    EXPECT_NEAR(frame.LocalScale().x, rest * 1.1f, 0.01f);
    GameSeconds(0.3);
    EXPECT_FLOAT_EQ(frame.LocalScale().x, rest);
}

}  // namespace
}  // namespace flow_test
