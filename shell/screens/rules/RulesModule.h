#pragma once
// The Belote rule book: four pages (the cards and their points, choosing the trump, the play, the
// score), opened from the welcome question and the home settings.
#include <array>
#include <string_view>

#include "shell/screens/rules/RuleBookModule.h"

namespace shell {

class RulesModule : public RuleBookModule<RulesModule, 4> {
public:
    static constexpr const char* ModuleName = "RulesModule";
    std::string_view KindName() const override { return ModuleName; }
    static ui::WidgetList<RulesModule> DeclaredWidgets();
    RuleBookParts Parts();

protected:
    // The Belote book follows a theme change at once; the Coinche book takes the theme when first shown.
    void OnModuleCreated() override;
    void OnDestroy() override;

private:
    int themeListener = 0;
    platform::Image* BgImage = nullptr;
    platform::Scrollbar* scrollbar = nullptr;
    platform::ScrollArea* strip = nullptr;
    platform::Button* nextBtn = nullptr;
    platform::Button* preBtn = nullptr;
    platform::Button* closeBtn = nullptr;
    platform::Element* toggleGroup = nullptr;
    platform::Toggle *page1 = nullptr, *page2 = nullptr, *page3 = nullptr, *page4 = nullptr;
    platform::Element *rule1 = nullptr, *rule2 = nullptr, *rule3 = nullptr, *rule4 = nullptr;
    platform::Text *text1 = nullptr, *text2 = nullptr, *text3 = nullptr, *text4 = nullptr;
    platform::Image *ruleTrump = nullptr, *ruleNoTrump = nullptr, *suitSelect1 = nullptr, *suitSelect2 = nullptr;
    platform::Text *trump20 = nullptr, *trump14 = nullptr, *trump11 = nullptr, *trump10 = nullptr, *trump4 = nullptr,
                   *trump3 = nullptr, *trump0 = nullptr;
    platform::Text *plain11 = nullptr, *plain10 = nullptr, *plain4 = nullptr, *plain3 = nullptr, *plain2 = nullptr,
                   *plain0 = nullptr;
    std::array<platform::Element*, 13> pointCards{};
};

}  // namespace shell
