#pragma once
// The home screen: the mode, the target score (stepped through the mode's list), the declarations
// tick, the start button, and the settings and profile buttons. It shows the welcome dialog on the
// first start, the Coinche hint to a returning player who never played Coinche, and asks before
// quitting on the back key.
#include <array>
#include <string_view>
#include <vector>

#include "platform/engine/Vec2.h"
#include "platform/time/Sequence.h"
#include "shell/ui/BoundModule.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace shell {

class HallModule : public ui::BoundModule<HallModule> {
public:
    static ui::WidgetList<HallModule> DeclaredWidgets();
    static constexpr const char* ModuleName = "HallModule";
    std::string_view KindName() const override { return ModuleName; }

    static constexpr double kWelcomeDelaySeconds = 0.3;
    // False where nobody is there to answer it (--autoplay).
    static inline bool offerWelcome = true;

    std::array<int, 4> MaxScores{501, 701, 1001, 1501};
    int ScoresIndex = 0;
    bool Is_DeClaration = false;

    void OpenModuleView() override;
    void OnClickAdd();
    void OnClickReduce();
    void ChangeDeclarations();
    void OnClickStartGame();
    void OnClickSetting();
    void OnClickPersonInfo();
    void OnClickGameMode();
    void Refresh();
    // After a mode or language change: the mode's target list at the same place and the mode button's
    // picture; the logo follows through its flip.
    void RefreshMode();
    // The back key on the home screen: the quit dialog.
    void CloseThisView() override;

    bool CoincheTipShown() const;

protected:
    void OnModuleCreated() override;
    void Start() override;
    void OnDisable() override;

private:
    platform::Sequence WelcomeLater();
    platform::Sequence BannerOnceAdsReady();
    void ShowBannerIfAdsReady();
    // The play button and the mode switch rest above a loaded banner.
    void MakeRoomForBanner();
    void ShowMode();
    void ShowModeButton();

    platform::Image* bgMask = nullptr;
    platform::Image* tableLogo = nullptr;
    platform::Image* modeImage = nullptr;
    platform::Text* Scores_Text = nullptr;
    platform::Image* toggle = nullptr;
    platform::Button* Add = nullptr;
    platform::Button* Reduce = nullptr;
    platform::Button* declarationsBtn = nullptr;
    platform::Button* startBtn = nullptr;
    platform::Button* settingBtn = nullptr;
    platform::Button* personInfoBtn = nullptr;
    platform::Button* modeBtn = nullptr;
    platform::Element* GameModeSettingTips = nullptr;
    platform::Element* startRest = nullptr;  // the elements that make room for the banner
    platform::Element* modeRest = nullptr;
    platform::Vec2 startRestAt, modeRestAt, tipRestAt;
    // Above the play button, each with its resting place and its share of the button's rise.
    struct ColumnPiece {
        platform::Element* element;
        platform::Vec2 restAt;
        float share;
    };
    std::vector<ColumnPiece> column;
};

}  // namespace shell
