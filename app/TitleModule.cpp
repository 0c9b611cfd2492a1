/*
 * Runs the title screen as a UI module whose widgets are bound by name to its fields. Once the
 * module is created it replaces missing pictures with flat colours, writes the version and
 * connects the Play button. Each press then moves the status line on, punches the button and calls
 * onPlay if one is set.
 */
#include "app/TitleModule.h"

#include <array>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/engine/AppVersion.h"
#include "platform/engine/ElementTweens.h"
#include "shell/localization/LanguageService.h"
#include "shell/localization/TextKeys.h"

namespace app {

// "PlayBtn#" is bound three times because the element, its image and its button are each used
// separately. The array is static, so it outlives the call that returns it.
ui::WidgetList<TitleModule> TitleModule::DeclaredWidgets() {
    static constexpr ui::WidgetBinding<TitleModule> widgets[] = {
        ui::Bind<&TitleModule::felt>("Felt#"),         ui::Bind<&TitleModule::playElement>("PlayBtn#"),
        ui::Bind<&TitleModule::playImage>("PlayBtn#"), ui::Bind<&TitleModule::playButton>("PlayBtn#"),
        ui::Bind<&TitleModule::status>("Status#"),     ui::Bind<&TitleModule::version>("Version#"),
    };
    return widgets;
}

void TitleModule::UseFlatColoursForMissingPictures() {
    struct Fallback {
        platform::Image* image;
        platform::Color color;
    };
    const Fallback fallbacks[] = {{felt, {0.06f, 0.42f, 0.23f, 1}}, {playImage, {0.95f, 0.71f, 0.2f, 1}}};
    for (const Fallback& f : fallbacks) {
        // Skips a widget that wasn't bound, an image with no sprite and a texture that can be
        // found. What is left names a picture that isn't there.
        if (!f.image || f.image->GetSprite().Empty() || platform::Resources().Find(f.image->GetSprite().texture))
            continue;
        platform::LogWarning("Title screen picture \"" + f.image->GetSprite().texture +
                             "\" missing; drawn flat instead");
        // Cleared only after the warning, which reads the texture's name from this sprite.
        f.image->SetSprite({});
        f.image->SetColor(f.color);
    }
}

void TitleModule::OnModuleCreated() {
    UseFlatColoursForMissingPictures();
    if (version) version->SetText("v" + platform::AppVersionName());
    if (!playButton) return;  // the binding logged it
    // The listener holds the watch by value and tests it before it touches this, in case a click
    // arrives after the module is gone.
    const platform::LifeWatch alive = Watch();
    playButton->OnClick().AddListener([this, alive] {
        if (!platform::Expired(alive)) OnPlay();
    });
}

void TitleModule::OnPlay() {
    struct Line {
        std::string_view key, english;
    };
    static constexpr std::array<Line, 3> Lines = {Line{shell::TextKeys::TitleShuffling, "Shuffling the deck…"},
                                                  Line{shell::TextKeys::TitleCutting, "Cutting the deck…"},
                                                  Line{shell::TextKeys::TitleDealing, "Dealing the cards…"}};
    ++presses;
    const Line& line = Lines[(presses - 1) % Lines.size()];
    if (status) status->SetText(shell::LanguageService::GetInstance().GetStringByKey(line.key, line.english));
    if (playElement) {
        // Back to full size first, so a quick second press doesn't punch from a scale left by an
        // unfinished one.
        playElement->SetLocalScale({1, 1, 1});
        platform::PunchScale(*playElement, {0.08f, 0.08f, 0}, 0.3, 6);
    }
    if (onPlay) onPlay();
}

}  // namespace app
