/*
 * Maps the ad enums to the fixed strings sent as the "where" parameter of ad events; changing one
 * splits its event history.
 */
#include "services/analytics/AdEventTexts.h"

namespace services {

std::string FullADTypeText(FullADType type) {
    switch (type) {
        case FullADType::ChangeGame: return "change-game";
        case FullADType::ChangeIcon: return "change-icon";
        case FullADType::NextRound: return "next-round";
        case FullADType::NewGame: return "newGame";
    }
    return {};
}

std::string RewardTypeText(RewardType type) {
    switch (type) {
        case RewardType::HeadChange: return "unlock-animal-image";
        case RewardType::UnLockTheme: return "unlock-theme";
        case RewardType::UnlockCardSuit: return "unlock_cardSuit";
        // These two end in the empty text, as does a value outside the enum.
        case RewardType::Default:
        case RewardType::CardSuit: break;
    }
    return {};
}

}  // namespace services
