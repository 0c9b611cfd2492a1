#pragma once
// The texts with which ad events name their placement and their reward.
#include <string>

namespace services {

enum class FullADType { ChangeGame, ChangeIcon, NextRound, NewGame };
enum class RewardType { None, HeadChange, UnLockTheme, UnlockCardSuit };

std::string FullADTypeText(FullADType type);
std::string RewardTypeText(RewardType type);

}  // namespace services
