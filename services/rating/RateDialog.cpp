/*
 * Runs the rating prompt from its opening flourish to one of three ways out. OpenModuleView resets
 * the choice and starts two independent animations, the star sequence and the face; star taps then
 * set starCount, from which the lit stars, the face's mood and the feedback button follow. Five
 * stars, the feedback button and the cancel button each log one event and end in CloseDialog. The
 * closing flag, cleared on the next opening, makes further clicks during the hide animation do
 * nothing.
 */
#include "services/rating/RateDialog.h"

#include "platform/engine/ElementTweens.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/FadeGroup.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/Text.h"
#include "platform/time/SequenceScheduler.h"
#include "platform/time/SequenceWaits.h"
#include "platform/time/TweenManager.h"
#include "services/analytics/LogManager.h"
#include "services/rating/RateStrategy.h"
#include "shell/localization/LanguageService.h"
#include "shell/localization/LanguageText.h"
#include "shell/ui/ExternalLinks.h"
#include "shell/ui/SoundManager.h"
#include "shell/ui/SupportMail.h"
#include "shell/ui/UIView.h"

namespace services {
namespace {

// The feedback button's value in the rating event is the number of stars; these are the others.
constexpr int kFiveStarsButton = 5;
constexpr int kLaterButtonBase = 5;  // + the show count: 6 "Later1", 7 "Later2"
constexpr int kCancelButton = 0;
constexpr int kLaterShowings = 3;  // below this show count the cancel button only postpones

// Where the cancel button sits alone, and beside the feedback button.
constexpr platform::Vec2 kCancelAlone{0, -236};
constexpr platform::Vec2 kCancelBeside{-230, -236};

platform::Tween Real(platform::Tween tween, const platform::Element& link) {
    return tween.SetRealTime().SetLink(link.Watch());
}

}  // namespace

ui::WidgetList<RateDialog> RateDialog::DeclaredWidgets() {
    using M = RateDialog;
    static constexpr ui::WidgetBinding<M> widgets[] = {
        ui::Bind<&M::starBtns>("StarBtn{0}#"),     ui::Bind<&M::starImags>("StarLit{0}#"),
        ui::Bind<&M::cancelBtn>("CancelBtn#"),     ui::Bind<&M::cancelText>("CancelText#"),
        ui::Bind<&M::feedBackBtn>("FeedBackBtn#"), ui::Bind<&M::divideImage>("DivideImage#"),
        ui::Bind<&M::starsCanvasGroup>("Stars#"),
    };
    return widgets;
}

void RateDialog::OnModuleCreated() {
    myUIView = GetElement().AddComponent<ui::UIView>();
    myUIView->hideSeconds = kHideSeconds;
    // The listeners hold a raw pointer to the dialog, so each one checks this watch before using
    // it.
    const platform::LifeWatch alive = Watch();
    const auto on = [this, alive](platform::Button* button, auto handler) {
        if (button)
            button->OnClick().AddListener([this, alive, handler] {
                if (!platform::Expired(alive)) handler(*this);
            });
    };
    on(cancelBtn, [](RateDialog& d) { d.OnCancelBtnClick(); });
    on(feedBackBtn, [](RateDialog& d) { d.OnFeedBackBtnClick(); });
    for (int i = 0; i < kStars; ++i) on(starBtns[i], [i](RateDialog& d) { d.OnStarClick(i); });

    const auto part = [this](const char* name) -> platform::Element* {
        const auto found = allChildDic.find(name);
        return found == allChildDic.end() ? nullptr : &found->second->RectTrans();
    };
    // Filled by position, so the order has to match the fields of RateFaceParts; a name not found
    // stays null and the face skips that part.
    faceParts = {part("LeftEye#"),  part("RightEye#"),  part("LeftBrow#"), part("RightBrow#"), part("Mouth#"),
                 part("LeftHand#"), part("RightHand#"), part("LeftTear#"), part("RightTear#")};
}

// Every showing starts afresh: the label follows the show count, which has grown since the last one,
// and the animations stopped when the dialog was last hidden.
void RateDialog::OpenModuleView() {
    UIModuleBase::OpenModuleView();
    closing = false;
    starCount = 0;
    ShowCancelLabel();
    ShowFeedback(false);
    for (platform::Image* star : starImags)
        if (star) star->GetElement().SetActive(false);
    emotionAnime.SetMood(0);
    // An opening still running from before would fight the new one over the same star images, so
    // it is ended first.
    StopAnimations();
    platform::Sequences().Start(StarOpening(), {this, Watch()});
    emotionAnime.Play(faceParts, Watch());
}

void RateDialog::OnDisable() {
    StopAnimations();
}

void RateDialog::StopAnimations() {
    // Ends the sequences owned by this; the face's sequences run under a different owner and need
    // their own Stop.
    platform::Sequences().StopAll(this);
    emotionAnime.Stop();
    for (platform::Image* star : starImags)
        if (star) platform::Tweens().Kill(&star->GetElement());
}

bool RateDialog::StarsTakeTaps() const {
    return starsCanvasGroup && starsCanvasGroup->Interactable() && starsCanvasGroup->BlocksRaycasts();
}

platform::Sequence RateDialog::StarOpening() {
    const auto takeTaps = [this](bool on) {
        if (cancelBtn) cancelBtn->SetInteractable(on);
        if (starsCanvasGroup) {
            starsCanvasGroup->SetInteractable(on);
            starsCanvasGroup->SetBlocksRaycasts(on);
        }
    };
    takeTaps(false);
    co_await platform::WaitRealSeconds(0.3);
    for (platform::Image* star : starImags) {
        if (!star) continue;
        platform::Element& e = star->GetElement();
        platform::Tweens().Kill(&e);
        e.SetActive(true);
        star->SetColor(platform::Color::White());
        // Active but scaled to nothing, so each star stays unseen until its own pop.
        e.SetLocalScale({0, 0, 1});
    }
    for (platform::Image* star : starImags) {
        if (!star) continue;
        platform::Element& e = star->GetElement();
        co_await platform::WaitRealSeconds(0.05);
        Real(platform::ScaleTo(e, 1.3f, 0.05), e);
        co_await platform::WaitRealSeconds(0.05);
        Real(platform::ScaleTo(e, 1.0f, 0.05), e);
        co_await platform::WaitRealSeconds(0.05);
    }
    co_await platform::WaitRealSeconds(0.75);
    // All stars shrink, swell and settle together; each wait equals its tween's length, so one
    // step lasts until the next begins.
    for (const auto& [scale, seconds] : {std::pair{0.9f, 0.15}, std::pair{1.1f, 0.3}, std::pair{1.0f, 0.15}}) {
        for (platform::Image* star : starImags)
            if (star) Real(platform::ScaleTo(star->GetElement(), scale, seconds), star->GetElement());
        co_await platform::WaitRealSeconds(seconds);
    }
    co_await platform::WaitRealSeconds(0.6);
    for (platform::Image* star : starImags)
        if (star) Real(platform::FadeTo(*star, 0, 0.2), star->GetElement());
    co_await platform::WaitRealSeconds(0.2);
    for (platform::Image* star : starImags) {
        if (!star) continue;
        // The fade left the images transparent, so colour and scale are put back here; UpdateStars
        // then only has to switch them on and off.
        platform::Tweens().Kill(&star->GetElement());
        star->SetColor(platform::Color::White());
        star->GetElement().SetLocalScale({1, 1, 1});
        // A star chosen during the flourish stays lit.
        star->GetElement().SetActive(false);
    }
    UpdateStars();
    takeTaps(true);
}

// The index counts from 0: index 2 gives starCount 3, lights stars 0 to 2 and offers the feedback
// mail, while index 4 gives 5 and goes straight to the store page.
void RateDialog::OnStarClick(int index) {
    if (closing || index < 0 || index >= kStars) return;
    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::CommonBtnClick);
    starCount = index + 1;
    UpdateStars();
    emotionAnime.SetMood(starCount);
    if (starCount == kStars) {
        OpenReview();
        CloseDialog();
        return;
    }
    ShowCancelLabel();
    ShowFeedback(true);
}

void RateDialog::UpdateStars() {
    for (int i = 0; i < kStars; ++i)
        if (starImags[i]) starImags[i]->GetElement().SetActive(i < starCount);
}

void RateDialog::ShowCancelLabel() {
    // The count already includes this showing: 1 and 2 read "Later", 3 and above "Cancel".
    const char* key = RateStrategy::GetShowRateCount() < kLaterShowings ? "Later" : "Cancel";
    if (!cancelText) return;
    // The label's own localization keeps the key, so a language change keeps the right word.
    if (auto* localized = cancelText->GetElement().GetComponent<shell::LanguageText>()) localized->Key = key;
    cancelText->SetText(shell::LanguageService::GetInstance().GetStringByKey(key, "Not Found"));
}

void RateDialog::ShowFeedback(bool shown) {
    if (feedBackBtn) feedBackBtn->GetElement().SetActive(shown);
    if (divideImage) divideImage->GetElement().SetActive(shown);
    if (cancelBtn) cancelBtn->GetElement().SetAnchoredPosition(shown ? kCancelBeside : kCancelAlone);
}

void RateDialog::OpenReview() {
    LogManager::GetInstance().LogRateDialogBtn(kFiveStarsButton);
    // Stored as the player is sent to the store page; whether a review is really written is not
    // known here.
    RateStrategy::SetHasRated();
    ui::OpenExternalPage(ui::ExternalLinks::GetInstance().StorePageAddress());
}

void RateDialog::OnFeedBackBtnClick() {
    // Only 1 to 4 stars lead to the mail, and that number is the event's value.
    if (closing || starCount < 1 || starCount >= kStars) return;
    LogManager::GetInstance().LogRateDialogBtn(starCount);
    RateStrategy::SetHasRated();
    // Started under mailOwner, not this, so the StopAll in StopAnimations does not cut the mail
    // short when the dialog hides.
    platform::Sequences().Start(ui::ScreenCaptureAndSendEmail(nullptr), {&mailOwner});
    CloseDialog();
}

void RateDialog::OnCancelBtnClick() {
    if (closing) return;
    // The first showing logs 1 + 5 = 6 and the second 2 + 5 = 7, and neither stores the rated
    // flag, so the prompt can return; from the third on the flag ends it for good.
    const int shown = RateStrategy::GetShowRateCount();
    if (shown < kLaterShowings) {
        LogManager::GetInstance().LogRateDialogBtn(shown + kLaterButtonBase);
    } else {
        RateStrategy::SetHasRated();
        LogManager::GetInstance().LogRateDialogBtn(kCancelButton);
    }
    CloseDialog();
}

void RateDialog::CloseDialog() {
    if (closing) return;
    closing = true;
    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::OpenView);
    CloseModuleViewAnime();
}

}  // namespace services
