/*
 * Switches an element between full and zero scale by language. Start applies the state once before
 * it subscribes, since the event reports only later changes.
 */
#include "shell/localization/EnglishOnlyWidget.h"

#include "platform/core/Singleton.h"
#include "platform/engine/Element.h"
#include "shell/localization/LanguageService.h"

namespace shell {

void EnglishOnlyWidget::Start() {
    Localization = &LanguageService::GetInstance();
    Apply();
    listener = Localization->ChangeLanguageEvent.Add([this] { Apply(); });
}

void EnglishOnlyWidget::Apply() {
    const float scale = Localization->CurrentLanguage() == EN ? 1.f : 0.f;
    GetElement().SetLocalScale({scale, scale, scale});
}

void EnglishOnlyWidget::OnDestroy() {
    // HasInstance is asked first because GetInstance makes a service when there is none; the
    // address check ties the token to the service that gave it.
    if (listener != 0 && platform::Singleton<LanguageService>::HasInstance() &&
        &LanguageService::GetInstance() == Localization)
        Localization->ChangeLanguageEvent.Remove(listener);
    listener = 0;
}

}  // namespace shell
