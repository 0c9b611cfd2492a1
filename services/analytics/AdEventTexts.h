#pragma once
// The texts with which ad events name their placement and their reward.
#include <string>

namespace services {

enum class FullADType { ChangeGame = 0, ChangeIcon = 1, NextRound = 2, NewGame = 3 };
// What the next rewarded payout is for. CardSuit is never asked for by a screen; it names no placement.
enum class RewardType { Default = 0, HeadChange = 1, CardSuit = 2, UnLockTheme = 3, UnlockCardSuit = 4 };

std::string FullADTypeText(FullADType type);
std::string RewardTypeText(RewardType type);

}  // namespace services
