/*
 * Builds the template under the current scene's canvas, lets its labels fill, measures them and
 * removes it again. The language is set first because labels read their texts in Start, and
 * measuring before that frame would see the template's own texts.
 */
#include "shell/localization/TemplateTextFit.h"

#include "platform/engine/Element.h"
#include "platform/engine/Engine.h"
#include "platform/engine/templates/TemplateLoader.h"
#include "platform/time/GameClock.h"
#include "shell/localization/LanguageService.h"

namespace shell {

std::vector<platform::TextFitProblem> CheckTemplateTextFit(std::string_view templatePath, int language) {
    LanguageService::GetInstance().SetCurrentLanguage(language);
    platform::Element& layer = platform::CurrentScene().UICanvasRoot();
    platform::Element* made = platform::TemplateLoader::GetInstance().Instantiate(templatePath, layer);
    if (!made) return {{std::string(templatePath), "", "does not load", {}, {}}};
    // One frame of its own: the labels' Start fills them from the language files.
    platform::GameClock clock;
    platform::Element::RunFrameUpdates(*made, clock);
    // The problems are gathered before Destroy, while the labels still exist.
    auto problems = platform::CheckTextFit(*made, platform::Engine::GetInstance().Measurer());
    made->Destroy();
    return problems;
}

}  // namespace shell
