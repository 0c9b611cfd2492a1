/*
 * Runs a horizontal strip of rule pages on top of RuleBookPaging, which decides the page and the
 * spring while the code here touches the widgets. Bind comes first: it stores the widgets, notes
 * where the point labels sit and joins the listeners. Open then fills in texts and pictures for
 * the current language and sends the strip to page 0. Clicks, page buttons and released drags set
 * a target in the paging, and Update carries the scrollbar towards it frame by frame. Widget
 * pointers may be null, so they are tested before use.
 */
#include "shell/screens/rules/RuleBook.h"

#include <fmt/format.h>

#include "platform/engine/Element.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/ScrollArea.h"
#include "platform/engine/components/Scrollbar.h"
#include "platform/engine/components/Text.h"
#include "platform/engine/components/Toggle.h"
#include "services/ads/ADClient.h"
#include "shell/localization/LanguageService.h"
#include "shell/localization/LanguageType.h"
#include "shell/settings/GameConst.h"
#include "shell/themes/SpriteManger.h"
#include "shell/ui/SoundManager.h"

namespace shell {
namespace {

bool InArabic() {
    return LanguageService::GetInstance().CurrentLanguage() == AR;
}

}  // namespace

void RuleBook::Bind(RuleBookParts given, platform::LifeWatch alive) {
    parts = std::move(given);
    // A null label still gets an entry, so index i means the same label in both lists. The
    // positions are read here, before LocalizationLayOut shifts them for Arabic.
    for (const PointLabel& label : parts.labels)
        labelHomeX.push_back(label.text ? label.text->GetElement().AnchoredPosition().x : 0);
    // The listeners hold a bare this, so the life watch is asked before the handler touches the
    // book.
    const auto guarded = [this, alive](void (RuleBook::*handler)()) {
        return [this, alive, handler] {
            if (!platform::Expired(alive)) (this->*handler)();
        };
    };
    if (parts.nextBtn) parts.nextBtn->OnClick().AddListener(guarded(&RuleBook::nextClick));
    if (parts.preBtn) parts.preBtn->OnClick().AddListener(guarded(&RuleBook::preClick));
    // The lambda captures its own toggle; OnPageToggleClick turns that pointer back into a page
    // number.
    for (platform::Toggle* toggle : parts.toggles)
        if (toggle)
            toggle->OnValueChanged().AddListener([this, alive, toggle](bool on) {
                if (!platform::Expired(alive)) OnPageToggleClick(toggle, on);
            });
    if (parts.strip) {
        // With inertia the strip would coast on after the release and work against the spring that
        // snaps it to a page.
        parts.strip->SetInertia(false);
        parts.strip->OnDragBegan().AddListener(guarded(&RuleBook::OnStripPressed));
        parts.strip->OnDragEnded().AddListener(guarded(&RuleBook::OnStripReleased));
    }
}

void RuleBook::Open(platform::Element& moduleRoot) {
    if (!shownOnce) {
        shownOnce = true;
        SetBackground(GameConst::GetInstance().gameThemeIndex);
        AdapteScreen(moduleRoot);
    }
    SetRuleImage();
    SetCardsPoint();
    SetLittleCards();
    LocalizationLayOut();
    // This sets the target, not the bar: a strip left on another page slides back during the
    // following updates.
    comebackToFirst();
    if (services::ADClient* ads = services::ADClient::Instance()) ads->SetBannerADVisibility(false);
}

void RuleBook::OnLanguageChanged(const platform::Element& moduleRoot) {
    if (!shownOnce || !moduleRoot.ActiveInHierarchy()) return;  // the next opening sets them anyway
    SetRuleImage();
    SetCardsPoint();
    LocalizationLayOut();
}

float RuleBook::ScrollValue() const {
    return parts.scrollbar ? parts.scrollbar->Value() : 0;
}

void RuleBook::SetScrollValue(float value) {
    if (parts.scrollbar) parts.scrollbar->SetValueWithoutNotify(value);
}

void RuleBook::Update(float dt) {
    if (parts.preBtn) parts.preBtn->SetInteractable(paging.PreviousUsable());
    if (parts.nextBtn) parts.nextBtn->SetInteractable(paging.NextUsable());
    if (parts.strip && parts.strip->Dragging()) return;  // the finger holds the strip
    // The bar holds the current position; the paging carries the target and the velocity from
    // frame to frame.
    if (paging.isMove) SetScrollValue(paging.Step(ScrollValue(), dt));
}

void RuleBook::TurnOnPageButton(int page) {
    // Set without notifying, since the toggle's listener would otherwise call OnPageToggleClick
    // and start a move of its own.
    if (page >= 0 && page < static_cast<int>(parts.toggles.size()) && parts.toggles[page])
        parts.toggles[page]->SetIsOnWithoutNotify(true);
}

void RuleBook::nextClick() {
    // Update refreshes the button once a frame, so a second click within that frame could still
    // arrive on the last page.
    if (!paging.NextUsable()) return;
    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::CommonBtnClick);
    paging.Next();
    TurnOnPageButton(paging.curPage);
}

void RuleBook::preClick() {
    if (!paging.PreviousUsable()) return;
    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::CommonBtnClick);
    paging.Previous();
    TurnOnPageButton(paging.curPage);
}

void RuleBook::OnPageToggleClick(platform::Toggle* toggle, bool value) {
    // The toggle that goes off reports a change too; the one turned on picks the page.
    if (!value) return;
    for (std::size_t i = 0; i < parts.toggles.size(); ++i)
        if (parts.toggles[i] == toggle) {
            paging.GoToPage(static_cast<int>(i));
            return;
        }
}

void RuleBook::comebackToFirst() {
    paging.ComeBackToFirst();
    TurnOnPageButton(0);
}

void RuleBook::OnStripPressed() {
    // Taken from the same source as the release value, so that Released compares like with like
    // when it works out the direction.
    paging.Pressed(parts.strip ? parts.strip->HorizontalProgress() : ScrollValue());
}

void RuleBook::OnStripReleased() {
    // Read the strip itself: the bar follows it only on its own frame update.
    const float value = parts.strip ? parts.strip->HorizontalProgress() : ScrollValue();
    // The next Update steps on from the bar's value; a stale one would make the strip jump back
    // before it snaps.
    SetScrollValue(value);
    if (const std::optional<int> page = paging.Released(value)) TurnOnPageButton(*page);
}

void RuleBook::SetRuleImage() {
    for (const RuleBookParts::Picture& picture : parts.pictures)
        if (picture.image) picture.image->SetSprite(themes::SpriteManger::GetLanguageSprite(picture.name));
}

void RuleBook::SetCardsPoint() {
    LanguageService& language = LanguageService::GetInstance();
    const bool arabic = InArabic();
    const std::string points = language.GetStringByKey("Points", "Points");
    const std::string point = language.GetStringByKey("Point", "Point");
    for (const PointLabel& label : parts.labels) {
        if (!label.text) continue;
        const std::string& word = label.zero ? point : points;
        if (arabic) {
            // The Arabic number brings its own leading space: the word followed by " 20".
            label.text->SetText(word + label.arabicNumber);
            continue;
        }
        // Number texts that carry no space of their own before the word get one.
        const std::string number = label.number;
        // "20 " and "20" both end up as "20 Points", with a single space between.
        const bool spaced = !number.empty() && number.back() == ' ';
        label.text->SetText(spaced ? number + word : number + " " + word);
    }
}

// Reads the card from the name of each child element, so renaming one in the template changes its
// picture. The language plays no part, which is why OnLanguageChanged leaves this out.
void RuleBook::SetLittleCards() {
    // Each card picture is named after its card ("h11"), in the chosen card design.
    for (platform::Element* row : parts.RulePointImage) {
        if (!row) continue;
        for (std::size_t i = 0; i < row->ChildCount(); ++i)
            if (auto* card = row->Child(i)->GetComponent<platform::Image>())
                card->SetSprite(themes::SpriteManger::GetLittleCardSprite(row->Child(i)->Name()));
    }
}

void RuleBook::LocalizationLayOut() {
    const bool arabic = InArabic();
    for (platform::Text* text : parts.RuleText)
        if (text) text->SetAlignment(arabic ? platform::TextAlignment::UpperRight : platform::TextAlignment::UpperLeft);
    for (platform::Element* picture : parts.RulePointImage)
        if (picture) picture->SetActive(!arabic);
    // Without the pictures beside them the labels stand in the middle of their column.
    for (std::size_t i = 0; i < parts.labels.size(); ++i) {
        platform::Text* text = parts.labels[i].text;
        if (!text) continue;
        platform::Element& box = text->GetElement();
        // Counted from the stored home position, not the current one, so repeated calls don't add
        // up. A label at 100 with a width of 80 goes to 60 in Arabic and back to 100 in other
        // languages.
        const float x = arabic ? labelHomeX[i] - box.Size().x / 2 : labelHomeX[i];
        box.SetAnchoredPosition({x, box.AnchoredPosition().y});
        text->SetAlignment(arabic ? platform::TextAlignment::MiddleCenter : platform::TextAlignment::MiddleLeft);
    }
}

void RuleBook::AdapteScreen(platform::Element& moduleRoot) {
    const platform::Vec2 screen = moduleRoot.Size();
    // The height test also keeps the division from a zero. 1920x1080 gives 1.77777..., just under
    // the limit, and stays as it is; 2400x1080 gives 2.22 and is widened.
    if (screen.y <= 0 || screen.x / screen.y <= kWideScreen) return;
    // A page's preferred height is the screen's (the book fills it), so this is the screen's width.
    const float width = screen.y * (screen.x / screen.y);
    // Left edge of the next page. A null page takes no room, and the final sum becomes the width
    // of the content.
    float x = 0;
    for (platform::Element* page : parts.pages) {
        if (!page) continue;
        page->SetSize({width, page->Size().y});
        // The position is that of the pivot, so its share of the width is added: with a width of
        // 2400 and a pivot at 0.5 the pages sit at 1200, 3600 and so on.
        page->SetAnchoredPosition({x + width * page->Pivot().x, page->AnchoredPosition().y});
        x += width;
    }
    // The strip's content holds the pages side by side.
    if (parts.strip)
        if (platform::Element* content = parts.strip->Content()) content->SetSize({x, content->Size().y});
    SetScrollValue(ScrollValue());
}

void RuleBook::SetBackground(int themeIndex) {
    if (parts.BgImage)
        parts.BgImage->SetSprite(themes::SpriteManger::GetThemeSprite(fmt::format("BGImage{0}", themeIndex)));
}

}  // namespace shell
