#pragma once
// A developer scene with every kind of text the game puts on screen, in the current language: a
// wrapped rule paragraph, seat names, the level badge and level-up text, composed point and target
// labels and a glossary entry. Run with --text-sample to look at a language's texts through the real
// renderer before the screens that show them exist.
#include <string_view>

#include "platform/engine/Component.h"

namespace app {

class TextSampleScreen : public platform::Component {
public:
    static constexpr std::string_view TemplatePath = "UI/TextSampleModule";

    std::string_view KindName() const override { return "TextSampleScreen"; }

protected:
    void Awake() override;

private:
    void Show(std::string_view element, std::string text);
};

}  // namespace app
