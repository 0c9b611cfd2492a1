/*
 * Connects the template of the four-page book to the shared RuleBook. DeclaredWidgets ties element
 * names to the fields, and Parts packs those fields into the lists that RuleBook walks by index,
 * so the fields must be filled before the base's OnModuleCreated asks for Parts. On top of that it
 * listens for theme changes from creation until OnDestroy.
 */
#include "shell/screens/rules/RulesModule.h"

#include "platform/engine/components/Button.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/ScrollArea.h"
#include "platform/engine/components/Scrollbar.h"
#include "platform/engine/components/Text.h"
#include "platform/engine/components/Toggle.h"
#include "shell/themes/ThemeChangeEvent.h"

namespace shell {

void RulesModule::OnModuleCreated() {
    // The base goes first because it binds the book; SetBackground has no image to change before
    // that.
    RuleBookModule::OnModuleCreated();
    const platform::LifeWatch alive = Watch();
    // The returned number is kept, as OnDestroy needs it to remove this listener.
    themeListener = themes::ThemeChangeEvent::Add([this, alive](int theme) {
        if (!platform::Expired(alive)) book.SetBackground(theme);
    });
}

void RulesModule::OnDestroy() {
    // The theme listener leaves before the base takes down its own language listener.
    themes::ThemeChangeEvent::Remove(themeListener);
    themeListener = 0;
    RuleBookModule::OnDestroy();
}

ui::WidgetList<RulesModule> RulesModule::DeclaredWidgets() {
    using M = RulesModule;
    // Static, so the table outlives the call that returns a list of it. The strings have to match
    // the element names in the template.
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
        ui::Bind<&M::page4>("Page4Btn#"),
        ui::Bind<&M::rule1>("Rule_1#"),
        ui::Bind<&M::rule2>("Rule_2#"),
        ui::Bind<&M::rule3>("Rule_3#"),
        ui::Bind<&M::rule4>("Rule_4#"),
        ui::Bind<&M::text1>("RuleText1#"),
        ui::Bind<&M::text2>("RuleText2#"),
        ui::Bind<&M::text3>("RuleText3#"),
        ui::Bind<&M::text4>("RuleText4#"),
        ui::Bind<&M::ruleTrump>("RuleTrump#"),
        ui::Bind<&M::ruleNoTrump>("RuleNoTrump#"),
        ui::Bind<&M::suitSelect1>("RuleSuitSelect1#"),
        ui::Bind<&M::suitSelect2>("RuleSuitSelect2#"),
        ui::Bind<&M::trump20>("Trump20Points#"),
        ui::Bind<&M::trump14>("Trump14Points#"),
        ui::Bind<&M::trump11>("Trump11Points#"),
        ui::Bind<&M::trump10>("Trump10Points#"),
        ui::Bind<&M::trump4>("Trump4Points#"),
        ui::Bind<&M::trump3>("Trump3Points#"),
        ui::Bind<&M::trump0>("Trump0Points#"),
        ui::Bind<&M::plain11>("NoTrump11Points#"),
        ui::Bind<&M::plain10>("NoTrump10Points#"),
        ui::Bind<&M::plain4>("NoTrump4Points#"),
        ui::Bind<&M::plain3>("NoTrump3Points#"),
        ui::Bind<&M::plain2>("NoTrump2Points#"),
        ui::Bind<&M::plain0>("NoTrump0Points#"),
        ui::Bind<&M::pointCards>("PointCards{0}#"),
    };
    return widgets;
}

RuleBookParts RulesModule::Parts() {
    RuleBookParts parts;
    parts.BgImage = BgImage;
    parts.scrollbar = scrollbar;
    parts.strip = strip;
    parts.nextBtn = nextBtn;
    parts.preBtn = preBtn;
    parts.closeBtn = closeBtn;
    parts.ToggleGroup = toggleGroup;
    // The order is the page number: page3 sits at index 2, and its click leads to GoToPage(2).
    parts.toggles = {page1, page2, page3, page4};
    // AdapteScreen lays the pages out from left to right in this order, so it has to agree with
    // the toggles.
    parts.pages = {rule1, rule2, rule3, rule4};
    parts.RuleText = {text1, text2, text3, text4};
    parts.RulePointImage.assign(pointCards.begin(), pointCards.end());
    // Each string is the sprite name that SetRuleImage looks up in the current language. In the
    // labels further down, the two number texts carry their space on the side where the word goes,
    // and the final true marks the zero rows, which take the singular word.
    parts.pictures = {{ruleTrump, "RuleTrump"},
                      {ruleNoTrump, "RuleNoTrump"},
                      {suitSelect1, "RuleSuitSelect1"},
                      {suitSelect2, "RuleSuitSelect2"}};
    // Trump: jack, nine, ace, ten, king, queen, then eight and seven; plain suits: ace, ten, king,
    // queen, jack, then nine, eight and seven.
    parts.labels = {
        {trump20, "20 ", " 20"},    {trump14, "14 ", " 14"}, {trump11, "11 ", " 11"},    {trump10, "10 ", " 10"},
        {trump4, "4 ", " 4"},       {trump3, "3 ", " 3"},    {trump0, "0 ", " 0", true}, {plain11, "11 ", " 11"},
        {plain10, "10 ", " 10"},    {plain4, "4 ", " 4"},    {plain3, "3 ", " 3"},       {plain2, "2 ", " 2"},
        {plain0, "0 ", " 0", true},
    };
    return parts;
}

}  // namespace shell
