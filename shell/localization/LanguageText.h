#pragma once
// A text label that fills itself from the current language's file table and refreshes on every
// language change. A key missing in the new language keeps the previous text.
#include <string>

#include "platform/engine/Component.h"
#include "shell/localization/ChangeLanguageEvent.h"

namespace platform {
class Text;
}

namespace shell {

class LanguageService;

class LanguageText : public platform::Component {
public:
    std::string File;
    std::string Key;
    bool isToUpper = false;

    std::string_view KindName() const override { return "LanguageText"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();

    LanguageService* Localization = nullptr;
    platform::Text* label = nullptr;
    ChangeLanguageEvent::Token listener = 0;
};

}  // namespace shell
