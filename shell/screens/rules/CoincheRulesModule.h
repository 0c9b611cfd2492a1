/*
 * Declares a rule book that holds only its widget pointers and the means to hand them over; the
 * behaviour comes from the RuleBookModule template, which takes this class as its parameter.
 */
#pragma once
// The Coinche rule book: three pages (the cards and their points in every contract, the auction, the
// score), opened from the home settings in Coinche mode.
#include <array>
#include <string_view>

#include "shell/screens/rules/RuleBookModule.h"

namespace shell {

// The 3 is the page count and has to agree with the three toggles, pages and texts that Parts()
// lists.
class CoincheRulesModule : public RuleBookModule<CoincheRulesModule, 3> {
public:
    static constexpr const char* ModuleName = "CoincheRulesModule";
    std::string_view KindName() const override { return ModuleName; }
    static ui::WidgetList<CoincheRulesModule> DeclaredWidgets();
    RuleBookParts Parts();

private:
    platform::Image* BgImage = nullptr;
    platform::Scrollbar* scrollbar = nullptr;
    platform::ScrollArea* strip = nullptr;
    platform::Button* nextBtn = nullptr;
    platform::Button* preBtn = nullptr;
    platform::Button* closeBtn = nullptr;
    platform::Element* toggleGroup = nullptr;
    platform::Toggle *page1 = nullptr, *page2 = nullptr, *page3 = nullptr;
    platform::Element *rule1 = nullptr, *rule2 = nullptr, *rule3 = nullptr;
    platform::Text *text1 = nullptr, *text2 = nullptr, *text3 = nullptr;
    platform::Image *ruleTrump = nullptr, *ruleNoTrump = nullptr, *ruleSelect = nullptr, *ruleResult = nullptr;
    platform::Text *trump14 = nullptr, *trump9 = nullptr, *trump6 = nullptr, *trump5 = nullptr, *trump3 = nullptr,
                   *trump1 = nullptr, *trump0 = nullptr;
    platform::Text *plain19 = nullptr, *plain10 = nullptr, *plain4 = nullptr, *plain3 = nullptr, *plain2 = nullptr,
                   *plain0 = nullptr;
    // Thirteen equals the seven all-trumps labels plus the six no-trump labels. Parts() passes the
    // elements on in array order.
    std::array<platform::Element*, 13> pointCards{};
};

}  // namespace shell
