#pragma once
// The deal's score sheet: one column for US and one for THEM. The deal's scoring fills it while it is
// hidden (rules::ScoreSheet); the round-end presentation opens it; it scrolls its rows into view, counts
// the totals up and either waits for continue (the next deal) or, when a total has reached the target,
// shows the winner's badge under the greater total and closes itself into game over.
#include <array>
#include <functional>
#include <string>

#include "platform/engine/Color.h"
#include "platform/time/Sequence.h"
#include "rules/CardSuit.h"
#include "rules/ScoreSheet.h"
#include "shell/ui/BoundModule.h"

namespace platform {
class Button;
class Image;
class ScrollArea;
class Text;
}  // namespace platform

namespace progress {

// One row's two cells as shown, in the rows' order on the sheet.
enum class SheetRow {
    Trump,
    Points,
    Belote,
    Subtotal,
    Contract,
    Result,
    Capot,
    Coinche,
    Declaration,
    Hung,
    Deal,
    Total,
    Count
};

class SettlementScoreModule : public ui::BoundModule<SettlementScoreModule>, public rules::ScoreSheet {
public:
    static ui::WidgetList<SettlementScoreModule> DeclaredWidgets();
    static constexpr const char* ModuleName = "SettlementScoreModule";
    std::string_view KindName() const override { return ModuleName; }

    static constexpr platform::Color DoneColor = platform::Color::FromBytes(68, 184, 71);
    static constexpr platform::Color HangingColor = platform::Color::FromBytes(248, 241, 225);
    static constexpr platform::Color FailColor = platform::Color::FromBytes(218, 59, 41);
    static constexpr double kCountSeconds = 1;
    static constexpr double kAutoCloseSeconds = 3.5;
    static constexpr double kContinueSeconds = 1;
    static constexpr double kMaskFadeSeconds = 1;

    // rules::ScoreSheet
    void UpdateTrump(rules::Group group, rules::CardSuit trumpCardSuit) override;
    void UpdateBidSuitAndScore(rules::Group group, rules::CardSuit cardSuit, rules::BidScore bidScore) override;
    void UpdateBasicScore(int UsPointDone, int UsBeloteScore, int ThemPointDone, int ThemBeloteScore) override;
    void UpdateDeclarationScore(int UsDeclarationScore, int ThemDeclarationScore) override;
    void UpdateCapotScore() override;
    void UpdateHungScore(rules::Group group, int HungScore) override;
    void UpdateScore(int UsScore, int ThemScore) override;
    void UpdateResult_Coinche(rules::Group group, bool isWin) override;
    void UpdateTotalScore(int UsTotalScore, int ThemTotalScore) override;

    void OpenModuleView() override;
    void OnClickContinue();
    // The end of a deal lets go: the table's menu and the back key work again.
    static void ReleaseRoundEnd();
    void ResetScore();
    bool IsOpen() const;
    // True from the opening until the totals have counted up.
    bool Counting() const { return counting; }

    // What a row shows now, for each side (tests and the autoplay's checks).
    std::string Shown(SheetRow row, rules::Group group) const;
    bool RowShown(SheetRow row) const;
    platform::Color ResultColor(rules::Group group) const;
    bool BadgeShown() const;
    // Where the badge stands: under our total (true) or theirs.
    bool BadgeUnderUs() const { return badgeUnderUs; }

    rules::CardSuit UsTrumpValue = rules::CardSuit::Default, ThemTrumpValue = rules::CardSuit::Default;
    int UsPointDoneValue = 0, ThemPointDoneValue = 0;
    int UsBeloteScoreValue = 0, ThemBeloteScoreValue = 0;
    int UsTotalValue = 0, ThemTotalValue = 0;
    std::string UsContractValue, ThemContractValue;
    std::string UsResultValue, ThemResultValue;
    platform::Color UsResultColor = HangingColor, ThemResultColor = HangingColor;
    int UsCapotValue = 0, ThemCapotValue = 0;
    std::string UsCoincheValue, ThemCoincheValue;
    int UsDeclarationScoreValue = 0, ThemDeclarationScoreValue = 0;
    int UsHungScoreValue = 0, ThemHungScoreValue = 0;
    int UsScoreValue = 0, ThemScoreValue = 0;
    int UsTotalScoreValue = 0, ThemTotalScoreValue = 0;
    float scrollSpeed = 1;

protected:
    void OnModuleCreated() override;
    void OnDestroy() override;

private:
    void UpdateBasicScore_Belote(int us, int them);
    void UpdateBasicScore_Coinche();
    void FillRows();
    void LayOutRows();
    void ShowTrumpIcon(platform::Image* icon, rules::CardSuit suit);
    static std::size_t At(SheetRow row) { return static_cast<std::size_t>(row); }
    void SetCell(SheetRow row, const std::string& us, const std::string& them);
    void ShowRow(SheetRow row, bool shown);
    bool TargetReached() const;
    platform::Sequence Present();
    platform::Sequence CloseSheet(bool gameOver);
    platform::Sequence ContinueLater();

    platform::Image* mask = nullptr;
    platform::Element* panel = nullptr;
    platform::ScrollArea* scrollRect = nullptr;
    platform::Element* winUIView = nullptr;
    platform::Image* winImage = nullptr;
    platform::Element* continueElement = nullptr;
    platform::Button* continueBtn = nullptr;
    platform::Image* usTrumpIcon = nullptr;
    platform::Image* themTrumpIcon = nullptr;
    std::array<platform::Element*, static_cast<std::size_t>(SheetRow::Count)> rowElements{};
    std::array<platform::Text*, static_cast<std::size_t>(SheetRow::Count)> usCells{};
    std::array<platform::Text*, static_cast<std::size_t>(SheetRow::Count)> themCells{};
    int shownUsTotal = 0, shownThemTotal = 0;
    bool counting = false;
    bool closing = false;
    bool badgeUnderUs = false;
};

}  // namespace progress
