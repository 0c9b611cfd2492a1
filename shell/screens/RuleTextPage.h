#pragma once
// The long rule texts: the basic rules and the glossary of the current language, and the short
// introduction that leads to them and to the rule books. Each page leaves room for the banner at the
// bottom, opens scrolled to the top, and closes with its back button or the back key; the two text
// pages also write a support mail with a capture of the screen.
#include <string_view>

#include "platform/time/Sequence.h"
#include "shell/ui/BoundModule.h"

namespace platform {
class Button;
class ScrollArea;
class Text;
}  // namespace platform

namespace shell {

// What the three pages share; Screen is the page itself, so each declares its own widget list.
template <class Screen>
class RuleTextPage : public ui::BoundModule<Screen> {
public:
    // Space kept free above the bottom edge besides the banner itself.
    static constexpr float kBannerMargin = 20;
    // Room under the last line of a text, so the end never sits on the edge.
    static constexpr float kTextPadding = 40;

    void OpenModuleView() override;
    void CloseThisView() override { OnBackBtnClick(); }
    void OnBackBtnClick();
    // Raises the page's bottom edge above the banner; the mask reaches down as far again.
    void OnBannerAdShow();

    platform::ScrollArea* Scroll() const { return textScroll; }
    platform::Text* TextLabel() const { return ruleText; }

protected:
    void OnModuleCreated() override;
    // The text shown, filled on every opening; empty keeps the template's own (the introduction).
    virtual std::string PageText() const { return {}; }

    // Binds a member of this base to a widget in the page's list.
    template <auto Member>
    static constexpr ui::WidgetBinding<Screen> BindPage(std::string_view name);

    platform::Element* page = nullptr;
    platform::Element* maskBg = nullptr;
    platform::Button* backBtn = nullptr;
    platform::ScrollArea* textScroll = nullptr;
    platform::Text* ruleText = nullptr;

private:
    void FitTextToContent();
};

// The page with the mail button: the basic rules and the glossary.
template <class Screen>
class MailingRuleTextPage : public RuleTextPage<Screen> {
public:
    void OnSendEmailClick();

protected:
    void OnModuleCreated() override;
    platform::Button* sendEmailBtn = nullptr;
};

class BasicRulesModule : public MailingRuleTextPage<BasicRulesModule> {
public:
    static ui::WidgetList<BasicRulesModule> DeclaredWidgets();
    static constexpr const char* ModuleName = "BasicRulesModule";
    std::string_view KindName() const override { return ModuleName; }

protected:
    std::string PageText() const override;
};

class TerminologyModule : public MailingRuleTextPage<TerminologyModule> {
public:
    static ui::WidgetList<TerminologyModule> DeclaredWidgets();
    static constexpr const char* ModuleName = "TerminologyModule";
    std::string_view KindName() const override { return ModuleName; }

protected:
    std::string PageText() const override;
};

// The introduction: a short text and the ways on to the two text pages and the two rule books (the
// books' buttons only where the books are part of the game).
class RuleIntroductionModule : public RuleTextPage<RuleIntroductionModule> {
public:
    static ui::WidgetList<RuleIntroductionModule> DeclaredWidgets();
    static constexpr const char* ModuleName = "RuleIntroductionModule";
    static constexpr const char* BeloteBookName = "RulesModule";
    static constexpr const char* CoincheBookName = "CoincheRulesModule";
    std::string_view KindName() const override { return ModuleName; }

    void OpenModuleView() override;
    void OpenPage(const char* moduleName);

protected:
    void OnModuleCreated() override;

private:
    platform::Button* basicRulesBtn = nullptr;
    platform::Button* terminologyBtn = nullptr;
    platform::Button* beloteRulesBtn = nullptr;
    platform::Button* coincheRulesBtn = nullptr;
};

}  // namespace shell
