#pragma once
// The module side of a rule book: a screen that binds its template's widgets (Screen::DeclaredWidgets),
// hands them to the shared RuleBook as RuleBookParts (Screen::Parts), and forwards its hooks.
#include "platform/core/Singleton.h"
#include "platform/engine/Element.h"
#include "shell/localization/LanguageService.h"
#include "shell/screens/rules/RuleBook.h"
#include "shell/ui/BoundModule.h"
#include "shell/ui/SoundManager.h"

namespace shell {

template <class Screen, int Pages>
class RuleBookModule : public ui::BoundModule<Screen> {
public:
    static constexpr int PageCount = Pages;

    void OpenModuleView() override {
        ui::UIModuleBase::OpenModuleView();
        book.Open(this->GetElement());
    }
    // Closing (the close button or the back key): the open-view sound, then the module's close.
    void CloseThisView() override {
        ui::SoundManager::GetInstance().PlaySound(ui::SoundType::OpenView);
        this->CloseModuleViewAnime();
    }

    RuleBook book{Pages};

protected:
    void OnModuleCreated() override {
        this->ReceiveUpdates(true);
        book.Bind(static_cast<Screen&>(*this).Parts(), this->Watch());
        const platform::LifeWatch alive = this->Watch();
        languages = &LanguageService::GetInstance();
        languageListener = languages->ChangeLanguageEvent.Add([this] { book.OnLanguageChanged(this->GetElement()); });
        if (platform::Button* close = book.Parts().closeBtn)
            close->OnClick().AddListener([this, alive] {
                if (!platform::Expired(alive)) CloseThisView();
            });
    }
    void OnDestroy() override {
        if (languageListener != 0 && platform::Singleton<LanguageService>::HasInstance() &&
            &LanguageService::GetInstance() == languages)
            languages->ChangeLanguageEvent.Remove(languageListener);
        languageListener = 0;
    }
    // Real time: the pages turn at the finger's pace whatever the game clock does.
    void Update(const platform::GameClock& clock) override { book.Update(static_cast<float>(clock.RealDelta())); }

private:
    LanguageService* languages = nullptr;
    ChangeLanguageEvent::Token languageListener = 0;
};

}  // namespace shell
