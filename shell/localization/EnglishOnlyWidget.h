#pragma once
// A sign or picture drawn in English: shown at scale 1 in English and hidden at scale 0 otherwise,
// checked when it starts and on every language change.
#include "platform/engine/Component.h"
#include "shell/localization/ChangeLanguageEvent.h"

namespace shell {

class LanguageService;

class EnglishOnlyWidget : public platform::Component {
public:
    std::string_view KindName() const override { return "EnglishOnly"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Apply();

    LanguageService* Localization = nullptr;
    ChangeLanguageEvent::Token listener = 0;
};

}  // namespace shell
