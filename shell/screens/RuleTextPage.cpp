/*
 * Holds the shared behaviour of the rule pages as templates and the three concrete pages built on
 * them. Opening a page makes room for the banner, fills in the text from PageText, fits the scroll
 * content to it and returns to the top, in that order. The mailing layer adds one more button to
 * this. The concrete classes supply the widget tables and texts, and the introduction adds its
 * links to the other pages.
 */
#include "shell/screens/RuleTextPage.h"

#include <cmath>
#include <type_traits>
#include <utility>

#include "platform/engine/components/Button.h"
#include "platform/engine/components/ScrollArea.h"
#include "platform/engine/components/Text.h"
#include "platform/time/SequenceScheduler.h"
#include "services/ads/ADClient.h"
#include "shell/localization/LanguageService.h"
#include "shell/localization/LanguageType.h"
#include "shell/ui/SoundManager.h"
#include "shell/ui/SupportMail.h"
#include "shell/ui/UIManager.h"

namespace shell {
namespace {

void PlayOpenView() {
    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::OpenView);
}

template <class Page>
void OnClick(Page& page, platform::Button* button, void (Page::*handler)()) {
    // A page without this button gets no listener. The page is captured by reference, so the watch
    // has to be tested before the handler is called on it.
    if (!button) return;
    const platform::LifeWatch alive = page.Watch();
    button->OnClick().AddListener([&page, alive, handler] {
        if (!platform::Expired(alive)) (page.*handler)();
    });
}

float BannerHeight() {
    const services::ADClient* ads = services::ADClient::Instance();
    // No ad client and a banner that is not ready both count as height 0.
    return ads && ads->IsBannerADReady() ? ads->UIBannerAdHeight() : 0;
}

}  // namespace

// Part is worked out from the member itself: for backBtn the expression has type Button*&, and
// stripping the reference and the pointer leaves Button. Member is a template argument, so the
// lambda needs no capture.
template <class Screen>
template <auto Member>
constexpr ui::WidgetBinding<Screen> RuleTextPage<Screen>::BindPage(std::string_view name) {
    using Part = std::remove_pointer_t<std::remove_reference_t<decltype(std::declval<Screen&>().*Member)>>;
    return {{name, ui::KindOf<Part>(), 1}, [](Screen& screen, std::size_t, ui::UIWidget* widget) {
                Part*& slot = screen.*Member;
                // A missing widget sets the member to null, and the result tells whether a part
                // was found. The page's methods therefore check their parts before use.
                slot = widget ? ui::PartOf<Part>(*widget) : nullptr;
                return slot != nullptr;
            }};
}

template <class Screen>
void RuleTextPage<Screen>::OnModuleCreated() {
    OnClick(*this, backBtn, &RuleTextPage::OnBackBtnClick);
}

template <class Screen>
void RuleTextPage<Screen>::OpenModuleView() {
    ui::BoundModule<Screen>::OpenModuleView();
    OnBannerAdShow();
    PlayOpenView();
    if (ruleText) {
        if (std::string text = PageText(); !text.empty()) ruleText->SetText(std::move(text));
        // Arabic reads from the right; its lines start at the right edge.
        const bool arabic = LanguageService::GetInstance().CurrentLanguage() == AR;
        ruleText->SetAlignment(arabic ? platform::TextAlignment::UpperRight : platform::TextAlignment::UpperLeft);
    }
    // The fit has to follow SetText, since it measures the text now in the label.
    FitTextToContent();
    if (textScroll) {
        // A scroll still gliding from the last visit would otherwise carry the page away from the
        // top again.
        textScroll->StopMovement();
        textScroll->SetVerticalProgress(0);
    }
}

template <class Screen>
void RuleTextPage<Screen>::FitTextToContent() {
    if (!ruleText || !textScroll) return;
    platform::Element* content = textScroll->Content();
    if (!content) return;
    // The label grows to its wrapped text and the content to the label, so the whole text scrolls.
    platform::Element& label = ruleText->GetElement();
    const float textHeight = ruleText->PreferredHeight();
    label.SetSize({label.Size().x, textHeight});
    // The label's y is negative below the top of the content, so the sign is turned. With y at -30
    // and a text 900 high, the content becomes 30 + 900 + 40 = 970 high.
    const float below = -label.AnchoredPosition().y;
    content->SetSize({content->Size().x, below + textHeight + kTextPadding});
}

template <class Screen>
void RuleTextPage<Screen>::OnBannerAdShow() {
    // A banner of 100 gives 120, so the page's height delta is -120 and the mask's 120; without a
    // banner both use 20. The values are set outright, so calling this again does not shift the
    // page further.
    const float raised = BannerHeight() + kBannerMargin;
    if (page) page->SetSizeDelta({page->SizeDelta().x, -raised});
    if (maskBg) maskBg->SetSizeDelta({maskBg->SizeDelta().x, raised});
}

template <class Screen>
void RuleTextPage<Screen>::OnBackBtnClick() {
    PlayOpenView();
    // The base class depends on Screen, so the inherited name is only found through `this->`.
    this->CloseModuleViewAnime();
}

template <class Screen>
void MailingRuleTextPage<Screen>::OnModuleCreated() {
    // The base call connects the back button; without it only the mail button would answer.
    RuleTextPage<Screen>::OnModuleCreated();
    OnClick(*this, sendEmailBtn, &MailingRuleTextPage::OnSendEmailClick);
}

template <class Screen>
void MailingRuleTextPage<Screen>::OnSendEmailClick() {
    PlayOpenView();
    platform::Sequences().Start(ui::ScreenCaptureAndSendEmail(nullptr), {this, this->Watch()});
}

// ---- the three pages ----

ui::WidgetList<BasicRulesModule> BasicRulesModule::DeclaredWidgets() {
    using M = BasicRulesModule;
    static constexpr ui::WidgetBinding<M> widgets[] = {
        BindPage<&M::page>("Page#"),         BindPage<&M::maskBg>("MaskBg#"),
        BindPage<&M::backBtn>("BackBtn#"),   BindPage<&M::textScroll>("TextScroll#"),
        BindPage<&M::ruleText>("RuleText#"), BindPage<&M::sendEmailBtn>("SendEmailBtn#"),
    };
    return widgets;
}

std::string BasicRulesModule::PageText() const {
    return LanguageService::GetInstance().GetBasicRulesStr();
}

ui::WidgetList<TerminologyModule> TerminologyModule::DeclaredWidgets() {
    using M = TerminologyModule;
    static constexpr ui::WidgetBinding<M> widgets[] = {
        BindPage<&M::page>("Page#"),         BindPage<&M::maskBg>("MaskBg#"),
        BindPage<&M::backBtn>("BackBtn#"),   BindPage<&M::textScroll>("TextScroll#"),
        BindPage<&M::ruleText>("RuleText#"), BindPage<&M::sendEmailBtn>("SendEmailBtn#"),
    };
    return widgets;
}

std::string TerminologyModule::PageText() const {
    return LanguageService::GetInstance().GetTerminologyStr();
}

ui::WidgetList<RuleIntroductionModule> RuleIntroductionModule::DeclaredWidgets() {
    using M = RuleIntroductionModule;
    // RuleText# is not in this table, so ruleText stays null here. The shared opening then skips
    // the text, its alignment and the fitting, and only resets the scroll.
    static constexpr ui::WidgetBinding<M> widgets[] = {
        BindPage<&M::page>("Page#"),
        BindPage<&M::maskBg>("MaskBg#"),
        BindPage<&M::backBtn>("BackBtn#"),
        BindPage<&M::textScroll>("TextScroll#"),
        BindPage<&M::basicRulesBtn>("BasicRulesBtn#"),
        BindPage<&M::terminologyBtn>("TerminologyBtn#"),
        BindPage<&M::beloteRulesBtn>("BeloteRulesBtn#"),
        BindPage<&M::coincheRulesBtn>("CoincheRulesBtn#"),
    };
    return widgets;
}

void RuleIntroductionModule::OnModuleCreated() {
    RuleTextPage::OnModuleCreated();
    const platform::LifeWatch alive = Watch();
    const auto opens = [this, alive](platform::Button* button, const char* moduleName) {
        if (!button) return;
        // Registration is checked once, when the page is created. A screen registered later does
        // not bring its button back.
        const bool known = ui::UIManager::GetInstance().RegisteredModuleTypes().count(moduleName) > 0;
        button->GetElement().SetActive(known);
        button->OnClick().AddListener([this, alive, moduleName] {
            if (!platform::Expired(alive)) OpenPage(moduleName);
        });
    };
    opens(basicRulesBtn, BasicRulesModule::ModuleName);
    opens(terminologyBtn, TerminologyModule::ModuleName);
    opens(beloteRulesBtn, BeloteBookName);
    opens(coincheRulesBtn, CoincheBookName);
}

void RuleIntroductionModule::OpenModuleView() {
    // The base opening runs first, and the buttons are placed on every opening, so a language
    // change in the meantime is picked up.
    RuleTextPage::OpenModuleView();
    // Arabic reads from the right, so the first of each pair of buttons sits on the right there.
    const bool arabic = LanguageService::GetInstance().CurrentLanguage() == AR;
    for (platform::Button* button : {basicRulesBtn, terminologyBtn, beloteRulesBtn, coincheRulesBtn}) {
        if (!button) continue;
        platform::Element& e = button->GetElement();
        const platform::Vec2 at = e.AnchoredPosition();
        const bool first = button == basicRulesBtn || button == beloteRulesBtn;
        // Taking the absolute value makes the result independent of the side the button was on
        // before. With x at 200, a first button goes to -200, or to 200 in Arabic; a second button
        // goes the other way round.
        e.SetAnchoredPosition({first != arabic ? -std::abs(at.x) : std::abs(at.x), at.y});
    }
}

// The name is not checked here: `opens` hides the buttons of unregistered screens, but a direct
// caller gets no such check.
void RuleIntroductionModule::OpenPage(const char* moduleName) {
    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::CommonBtnClick);
    ui::UIManager::GetInstance().LoadModule(moduleName, ui::CanvasType::UICanvas);
}

// The template bodies are visible only in this file, so a new page needs its own line here. A
// mailing page needs two, because instantiating the derived template does not explicitly
// instantiate its base.
template class RuleTextPage<BasicRulesModule>;
template class RuleTextPage<TerminologyModule>;
template class RuleTextPage<RuleIntroductionModule>;
template class MailingRuleTextPage<BasicRulesModule>;
template class MailingRuleTextPage<TerminologyModule>;

}  // namespace shell
