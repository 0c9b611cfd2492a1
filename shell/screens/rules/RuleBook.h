#pragma once
// What both rule books share: a strip of pages moved by a scrollbar value, page buttons, next and
// previous, snapping when the finger lets go, the language pictures and point tables of the current
// language, and the theme background. The Belote book (RulesModule) and the Coinche book
// (CoincheRulesModule) each bind their own template's widgets and hand them over as RuleBookParts.
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"
#include "shell/screens/rules/RuleBookPaging.h"

namespace platform {
class Button;
class Element;
class Image;
class ScrollArea;
class Scrollbar;
class Text;
class Toggle;
}  // namespace platform

namespace shell {

// One label of a point table: the number text as the label shows it in most languages, and in
// Arabic, where the word comes first; zero rows read "Point".
struct PointLabel {
    platform::Text* text = nullptr;
    const char* number = "";
    const char* arabicNumber = "";
    bool zero = false;
};

struct RuleBookParts {
    platform::Image* BgImage = nullptr;
    platform::Scrollbar* scrollbar = nullptr;
    platform::ScrollArea* strip = nullptr;
    platform::Button* nextBtn = nullptr;
    platform::Button* preBtn = nullptr;
    platform::Button* closeBtn = nullptr;
    platform::Element* ToggleGroup = nullptr;
    std::vector<platform::Toggle*> toggles;          // page i's button at i
    std::vector<platform::Element*> pages;           // "Rule_1#", "Rule_2#", ...
    std::vector<platform::Text*> RuleText;           // the rule text blocks
    std::vector<platform::Element*> RulePointImage;  // the small card pictures of the point tables
    struct Picture {
        platform::Image* image = nullptr;
        const char* name = "";
    };
    std::vector<Picture> pictures;  // language pictures by name
    std::vector<PointLabel> labels;
};

class RuleBook {
public:
    explicit RuleBook(int pages) : paging(pages) {}

    // Once, when the module is made: keeps the parts and joins the buttons and the strip.
    void Bind(RuleBookParts parts, platform::LifeWatch moduleAlive);
    // Every opening: pictures and labels in the current language, layout by language, page 0, and
    // the banner out of the way. The first opening also takes the theme background and fits the
    // pages to the screen.
    void Open(platform::Element& moduleRoot);
    // Every frame: the buttons' use and the spring.
    void Update(float dt);
    // A language change while the book is shown: its pictures, labels and layout follow at once.
    void OnLanguageChanged(const platform::Element& moduleRoot);

    void nextClick();
    void preClick();
    void OnPageToggleClick(platform::Toggle* toggle, bool value);
    void comebackToFirst();
    void SetRuleImage();
    void SetCardsPoint();
    void LocalizationLayOut();
    // Pages wider than 16:9 screens would show the next page's edge: they take the screen's width.
    void AdapteScreen(platform::Element& moduleRoot);
    // The table theme's background ("BGImage{0}").
    void SetBackground(int themeIndex);

    // Ratio of width to height beyond which the pages are widened.
    static constexpr float kWideScreen = 1.77778f;

    RuleBookPaging paging;
    const RuleBookParts& Parts() const { return parts; }
    bool FirstShown() const { return shownOnce; }
    float ScrollValue() const;

private:
    void SetScrollValue(float value);
    void SetLittleCards();
    void TurnOnPageButton(int page);
    void OnStripPressed();
    void OnStripReleased();

    RuleBookParts parts;
    std::vector<float> labelHomeX;  // where each point label sits beside its card pictures
    bool shownOnce = false;
};

}  // namespace shell
