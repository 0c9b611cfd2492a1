/*
 * Maps a SoundType to its name, which SoundManager appends to its clip folder.
 */
#include "shell/ui/SoundType.h"

#include <array>

namespace ui {

const char* SoundTypeName(SoundType type) {
    // Indexed by the enum's value, so the order must match it: GiveCard is 4 and names[4] is
    // "GiveCard".
    static constexpr std::array<const char*, kSoundTypeCount> names = {
        "CommonBtnClick", "OpenView", "GameComplete", "SpadesBroken", "GiveCard", "Bid",     "SwitchBtn",
        "DropCard",       "GetCardTrick", "LevelUp",  "GetExp",       "Tips",     "BidOVer", "GameWin",
        "GameLose",       "RankUp",   "RankDown",     "ViewCard",     "BagPenalty", "LevelUp_New", "TextFly"};
    const int index = static_cast<int>(type);
    return index >= 0 && index < kSoundTypeCount ? names[static_cast<std::size_t>(index)] : "";
}

}  // namespace ui
