/*
 * Runs the title screen as a plain component that looks up its elements by name, with no widget
 * bindings. Awake settles the pictures, the version and the status label, then connects the Play
 * button to OnPlay. OnPlay answers in the status line, punches the button and ends by calling
 * onPlay if it is set.
 */
#include "app/TitleScreen.h"

#include <array>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/engine/AppVersion.h"
#include "platform/engine/Element.h"
#include "platform/engine/ElementTweens.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/Text.h"

namespace app {

void TitleScreen::UseFlatColoursForMissingPictures() {
    struct Fallback {
        const char* element;
        platform::Color color;
    };
    // The names must match the template's elements; one that isn't found, or has no image, is
    // passed over without a warning.
    static constexpr Fallback Fallbacks[] = {{"Felt", {0.06f, 0.42f, 0.23f, 1}}, {"PlayBtn#", {0.95f, 0.71f, 0.2f, 1}}};
    for (const Fallback& f : Fallbacks) {
        platform::Element* e = GetElement().FindDescendant(f.element);
        auto* image = e ? e->GetComponent<platform::Image>() : nullptr;
        if (!image || image->GetSprite().Empty() || platform::Resources().Find(image->GetSprite().texture)) continue;
        platform::LogWarning("Title screen picture \"" + image->GetSprite().texture + "\" missing; drawn flat instead");
        // An image without a sprite is drawn as a plain area in the colour set next.
        image->SetSprite({});
        image->SetColor(f.color);
    }
}

// The button comes last because its absence ends the method early; by then the version and the
// status label are already in place.
void TitleScreen::Awake() {
    UseFlatColoursForMissingPictures();
    platform::Element& root = GetElement();
    if (platform::Element* version = root.FindDescendant("Version#"))
        if (auto* text = version->GetComponent<platform::Text>()) text->SetText("v" + platform::AppVersionName());
    // Stays null when the element is missing, which OnPlay allows for.
    if (platform::Element* line = root.FindDescendant("Status#")) status = line->GetComponent<platform::Text>();
    platform::Element* play = root.FindDescendant("PlayBtn#");
    auto* button = play ? play->GetComponent<platform::Button>() : nullptr;
    if (!button) {
        platform::LogError("Title screen without its \"PlayBtn#\" button");
        return;
    }
    // Captured by value, so the listener can tell that the screen has gone before it uses this.
    const platform::LifeWatch alive = Watch();
    button->OnClick().AddListener([this, alive] {
        if (!platform::Expired(alive)) OnPlay();
    });
}

void TitleScreen::OnPlay() {
    static constexpr std::array<std::string_view, 3> Lines = {"Shuffling the deck…", "Cutting the deck…",
                                                              "Dealing the cards…"};
    ++presses;
    if (status) status->SetText(std::string(Lines[(presses - 1) % Lines.size()]));
    // Looked up on each press, not kept; without the element only the punch is left out.
    if (platform::Element* play = GetElement().FindDescendant("PlayBtn#")) {
        play->SetLocalScale({1, 1, 1});
        platform::PunchScale(*play, {0.08f, 0.08f, 0}, 0.3, 6);
    }
    if (onPlay) onPlay();
}

}  // namespace app
