#pragma once
// The rating prompt: five stars that light up in an opening flourish, a drawn face pleading for a
// good rating, and the way on: five stars open the store page, fewer offer a feedback mail, and the
// cancel button says "Later" for the first two showings and "Cancel" (for good) at the third.
#include <array>
#include <string_view>

#include "platform/time/Sequence.h"
#include "services/rating/RateFace.h"
#include "shell/ui/BoundModule.h"

namespace platform {
class Button;
class FadeGroup;
class Image;
class Text;
}  // namespace platform

namespace services {

class RateDialog : public ui::BoundModule<RateDialog> {
public:
    static ui::WidgetList<RateDialog> DeclaredWidgets();
    static constexpr const char* ModuleName = "RateDialog";
    static constexpr int kStars = 5;
    // The hide animation; the dialog is inactive when it ends.
    static constexpr float kHideSeconds = 0.4f;
    std::string_view KindName() const override { return ModuleName; }

    void OpenModuleView() override;
    // The back key answers like the cancel button.
    void CloseThisView() override { OnCancelBtnClick(); }

    void OnCancelBtnClick();
    void OnFeedBackBtnClick();
    void OnStarClick(int index);
    void OpenReview();
    void CloseDialog();

    int StarCount() const { return starCount; }
    bool StarsTakeTaps() const;
    const RateFace& Face() const { return emotionAnime; }

protected:
    void OnModuleCreated() override;
    void OnDisable() override;

private:
    void UpdateStars();
    void ShowCancelLabel();
    void ShowFeedback(bool shown);
    void StopAnimations();
    platform::Sequence StarOpening();

    std::array<platform::Button*, kStars> starBtns{};
    std::array<platform::Image*, kStars> starImags{};
    platform::Button* cancelBtn = nullptr;
    platform::Text* cancelText = nullptr;
    platform::Button* feedBackBtn = nullptr;
    platform::Image* divideImage = nullptr;
    platform::FadeGroup* starsCanvasGroup = nullptr;
    RateFaceParts faceParts;
    RateFace emotionAnime;
    int starCount = 0;
    bool closing = false;
    // The feedback mail outlives the closing dialog's animations.
    const int mailOwner = 0;
};

}  // namespace services
