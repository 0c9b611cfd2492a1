/*
 * Decides when the rating prompt is due and keeps the show count and the rated flag in the stored
 * preferences, where RateDialog reads the one and sets the other.
 */
#include "services/rating/RateStrategy.h"

#include "platform/core/AppContext.h"
#include "platform/core/PreferenceStore.h"
#include "services/rating/RateDialog.h"
#include "shell/settings/GameData.h"
#include "shell/ui/UIManager.h"

namespace services {

void RateStrategy::TryShowRateDialog(bool gameEnd, int finishedGames) {
    if (!gameEnd || !ShouldShowRateDialog(finishedGames)) return;
    // Raised before the dialog loads, because its label and cancel button read the count: the
    // first showing sees 1.
    SetShowRateCount(GetShowRateCount() + 1);
    ui::UIManager::GetInstance().LoadModule(RateDialog::ModuleName, ui::CanvasType::UICanvas);
}

bool RateStrategy::ShouldShowRateDialog(int gameCount) {
    return (gameCount == 1 || gameCount == 3 || gameCount == 7) && !GetHasRated();
}

int RateStrategy::GetShowRateCount() {
    return platform::Preferences().GetInt(shell::StoredKeys::ShowRateDialogCount, 0);
}

void RateStrategy::SetShowRateCount(int count) {
    platform::Preferences().SetInt(shell::StoredKeys::ShowRateDialogCount, count);
}

bool RateStrategy::GetHasRated() {
    // The key's presence alone counts; its value is not read.
    return platform::Preferences().HasKey(shell::StoredKeys::HasRateApp);
}

void RateStrategy::SetHasRated() {
    platform::Preferences().SetInt(shell::StoredKeys::HasRateApp, 1);
}

}  // namespace services
