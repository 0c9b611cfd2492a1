/*
 * Supplies the Coinche content of a rule book: DeclaredWidgets ties template names to members, and
 * Parts() packs those members, with their picture names and point labels, into the structure the
 * shared RuleBookModule base works with. There is no paging or drawing code here. A new widget
 * therefore needs a member, a binding and a place in Parts().
 */
#include "shell/screens/rules/CoincheRulesModule.h"

#include "platform/engine/components/Button.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/ScrollArea.h"
#include "platform/engine/components/Scrollbar.h"
#include "platform/engine/components/Text.h"
#include "platform/engine/components/Toggle.h"

namespace shell {

ui::WidgetList<CoincheRulesModule> CoincheRulesModule::DeclaredWidgets() {
    using M = CoincheRulesModule;
    // The table is static, so it stays valid after the return. The last entry binds a whole array
    // through one name pattern with {0} in place of the index.
    static constexpr ui::WidgetBinding<M> widgets[] = {
        ui::Bind<&M::BgImage>("BgImage#"),
        ui::Bind<&M::scrollbar>("Scrollbar#"),
        ui::Bind<&M::strip>("RuleScroll#"),
        ui::Bind<&M::nextBtn>("NextBtn#"),
        ui::Bind<&M::preBtn>("PreBtn#"),
        ui::Bind<&M::closeBtn>("CloseBtn#"),
        ui::Bind<&M::toggleGroup>("ToggleGroup#"),
        ui::Bind<&M::page1>("Page1Btn#"),
        ui::Bind<&M::page2>("Page2Btn#"),
        ui::Bind<&M::page3>("Page3Btn#"),
        ui::Bind<&M::rule1>("Rule_1#"),
        ui::Bind<&M::rule2>("Rule_2#"),
        ui::Bind<&M::rule3>("Rule_3#"),
        ui::Bind<&M::text1>("RuleText1#"),
        ui::Bind<&M::text2>("RuleText2#"),
        ui::Bind<&M::text3>("RuleText3#"),
        ui::Bind<&M::ruleTrump>("RuleTrump#"),
        ui::Bind<&M::ruleNoTrump>("RuleNoTrump#"),
        ui::Bind<&M::ruleSelect>("CoincheRuleSelect#"),
        ui::Bind<&M::ruleResult>("CoincheRuleResult#"),
        ui::Bind<&M::trump14>("Trump14Points#"),
        ui::Bind<&M::trump9>("Trump9Points#"),
        ui::Bind<&M::trump6>("Trump6Points#"),
        ui::Bind<&M::trump5>("Trump5Points#"),
        ui::Bind<&M::trump3>("Trump3Points#"),
        ui::Bind<&M::trump1>("Trump1Points#"),
        ui::Bind<&M::trump0>("Trump0Points#"),
        ui::Bind<&M::plain19>("NoTrump19Points#"),
        ui::Bind<&M::plain10>("NoTrump10Points#"),
        ui::Bind<&M::plain4>("NoTrump4Points#"),
        ui::Bind<&M::plain3>("NoTrump3Points#"),
        ui::Bind<&M::plain2>("NoTrump2Points#"),
        ui::Bind<&M::plain0>("NoTrump0Points#"),
        ui::Bind<&M::pointCards>("PointCards{0}#"),
    };
    return widgets;
}

// Copies the pointers as they are at the time of the call, so the widgets must be bound first; an
// earlier call would hand out nulls.
RuleBookParts CoincheRulesModule::Parts() {
    RuleBookParts parts;
    parts.BgImage = BgImage;
    parts.scrollbar = scrollbar;
    parts.strip = strip;
    parts.nextBtn = nextBtn;
    parts.preBtn = preBtn;
    parts.closeBtn = closeBtn;
    parts.ToggleGroup = toggleGroup;
    // Toggles, pages and texts are three parallel lists in page order: page2, rule2 and text2
    // share index 1. Keep the order the same in all of them.
    parts.toggles = {page1, page2, page3};
    parts.pages = {rule1, rule2, rule3};
    parts.RuleText = {text1, text2, text3};
    parts.RulePointImage.assign(pointCards.begin(), pointCards.end());
    parts.pictures = {{ruleTrump, "RuleTrump"},
                      {ruleNoTrump, "RuleNoTrump"},
                      {ruleSelect, "CoincheRuleSelect"},
                      {ruleResult, "CoincheRuleResult"}};
    // All trumps: jack, nine, ace, ten, king, queen, then eight and seven; no trump: ace, ten, king,
    // queen, jack, then nine, eight and seven.
    parts.labels = {
        {trump14, "14", " 14"},     {trump9, "9", " 9"},  {trump6, "6", " 6"},       {trump5, "5", " 5"},
        {trump3, "3", " 3"},        {trump1, "1", " 1"},  {trump0, "0", " 0", true}, {plain19, " 19", " 19"},
        {plain10, " 10", " 10"},    {plain4, " 4", " 4"}, {plain3, " 3", " 3"},      {plain2, " 2", " 2"},
        {plain0, " 0", " 0", true},
    };
    return parts;
}

}  // namespace shell
