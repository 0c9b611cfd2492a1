// The table's experience bar after an award: it moves to the new share, and after a level-up it first
// runs full and empties; the level and its numbers change only when the bar gets there.
#include <gtest/gtest.h>

#include "flow/table/GameModule_Belote.h"
#include "platform/engine/Element.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/Text.h"
#include "platform/time/MainLoop.h"
#include "tests/table/TableFixture.h"

namespace {

class ExpBar : public flow_test::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        StartGame(platform::GameMode::Belote);
        humanActs = false;
        platform::MainLoop().Clock().SetTimeFactor(1);  // seconds below are game seconds
        // The source reads view anew at each call, so a test stages an award by assigning view
        // before it starts the animation.
        flow::GameModule_Belote::SetExperienceSource([this] { return view; });
        Table().SetExpInfo();
        bar = Table().GetElement().FindDescendant("ExpProgressImage#")->GetComponent<platform::Image>();
        level = Table().GetElement().FindDescendant("LVLText#")->GetComponent<platform::Text>();
    }
    std::string Percent() const {
        return Table().GetElement().FindDescendant("Percent#")->GetComponent<platform::Text>()->GetText();
    }
    // Adding 0.5 before the cast rounds to the nearest 0.01 s frame: 0.25 gives 25.5, hence 25
    // frames. Without it, a product just under a whole number would lose a frame.
    void Seconds(double seconds) { backend->StepFrames(static_cast<int>(seconds * 100 + 0.5), 0.01); }

    flow::ExperienceView view{1, 4, 10};
    platform::Image* bar = nullptr;
    platform::Text* level = nullptr;
};

TEST_F(ExpBar, FillsToTheNewShareThenWritesTheNumbers) {
    ASSERT_FLOAT_EQ(bar->FillAmount(), 0.4f);
    view = {1, 9, 10};
    Table().PlayExpBarAnimation(false);
    // Part way through, the bar has left 0.4 but not reached 0.9, and the text must still hold the
    // old numbers.
    Seconds(0.2);
    EXPECT_GT(bar->FillAmount(), 0.4f);
    EXPECT_LT(bar->FillAmount(), 0.9f);
    EXPECT_EQ(Percent(), "4/10");
    Seconds(0.3);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.9f);
    EXPECT_EQ(Percent(), "9/10");
}

TEST_F(ExpBar, ALevelUpRunsTheBarFullEmptiesItAndFillsTheNewLevel) {
    const std::string before = level->GetText();
    view = {3, 12, 35};
    Table().PlayExpBarAnimation(true);
    // 1.0 is not the target share here, 12/35 or about 0.34, so a bar that went straight there
    // would fail.
    Seconds(0.25);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
    EXPECT_EQ(level->GetText(), before) << "the old level until the bar empties";
    // 0.35 s in, a bar under 12/35 after standing at 1.0 shows that it emptied first.
    Seconds(0.1);
    EXPECT_LT(bar->FillAmount(), 12.0f / 35);
    EXPECT_NE(level->GetText(), before);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 12.0f / 35);
}

}  // namespace
