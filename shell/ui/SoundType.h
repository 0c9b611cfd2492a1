#pragma once

namespace ui {

enum class SoundType {
    CommonBtnClick = 0,
    OpenView = 1,
    GameComplete = 2,
    SpadesBroken = 3,
    GiveCard = 4,
    Bid = 5,
    SwitchBtn = 6,
    DropCard = 7,
    GetCardTrick = 8,
    LevelUp = 9,
    GetExp = 10,
    Tips = 11,
    BidOVer = 12,
    GameWin = 13,
    GameLose = 14,
    RankUp = 15,
    RankDown = 16,
    ViewCard = 17,
    BagPenalty = 18,
    LevelUp_New = 19,
    TextFly = 20,
};

inline constexpr int kSoundTypeCount = 21;

// The clip name of a sound, as the sound table names it ("CommonBtnClick").
const char* SoundTypeName(SoundType type);

}  // namespace ui
