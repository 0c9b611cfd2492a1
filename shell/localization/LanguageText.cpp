/*
 * Writes one entry of the language service's file tables into the text label on the same element.
 * File, Key and isToUpper have to be set before Start, which does the first Refresh and only then
 * subscribes. The callback holds a bare this pointer, so OnDestroy must remove it.
 */
#include "shell/localization/LanguageText.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/engine/Element.h"
#include "platform/engine/components/Text.h"
#include "shell/localization/LanguageService.h"
#include "shell/localization/TextCase.h"

namespace shell {

void LanguageText::Start() {
    Localization = &LanguageService::GetInstance();
    label = GetElement().GetComponent<platform::Text>();
    if (!label) platform::LogError("LanguageText on " + GetElement().Name() + " has no text label");
    Refresh();
    listener = Localization->ChangeLanguageEvent.Add([this] { Refresh(); });
}

void LanguageText::Refresh() {
    // Start subscribes even when it found no label, so the check is needed on each change.
    if (!label || label->IsDestroyed()) return;
    // The text now on the label goes in as the fallback, which is how a missing key leaves it
    // standing.
    std::string text = Localization->GetFromFile(File, Key, label->GetText());
    if (isToUpper) text = ToUpperText(text, Localization->CurrentLanguage());
    label->SetText(std::move(text));
}

void LanguageText::OnDestroy() {
    // The service may already be gone with the app context; only a live one holds our listener.
    if (listener != 0 && platform::Singleton<LanguageService>::HasInstance() &&
        &LanguageService::GetInstance() == Localization)
        Localization->ChangeLanguageEvent.Remove(listener);
    listener = 0;
}

}  // namespace shell
