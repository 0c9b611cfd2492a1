#pragma once
// Stored key names built from their patterns with the key prefix number, and the first-run flag.
#include <string>

namespace shell {

struct GameData {
    static constexpr int preNum = 0;

    static const std::string isInvariantCultureUser_Key;  // "is_Invariant_CultureUser_Key_0"
    static const std::string curFirstMoveIndexKey;        // "currentFirstMoveIndex_Key_0"
    static const std::string unlockThemeKey;              // "unlockTheme_Key_0"
    static const std::string unlockCarSuitKey;            // "unlockCarSuit_Key_0"
    static const std::string firstLoginVersionKey;        // "firstLoginVersion_Key_0"
    static const std::string curVersionLoginKey;          // "curVersionLogin_Key_0"
    static const std::string AiHeadTokenIndexKey;         // "AiHeadTokenIndexKey_0"

    // True for the whole run in which the game started for the first time on this device; not stored.
    static bool& isFirstIn();
};

// Keys owned by other screens, named once so that every reader spells them the same.
struct StoredKeys {
    static constexpr const char* HasTipCoinche = "HasTipCoinche_Key";
    static constexpr const char* HasRateApp = "HasRateApp_Key";
    static constexpr const char* ShowRateDialogCount = "ShowRateDialogCount_Key";
    static constexpr const char* LastShowInterstitialTime = "last_Show_Interstital_Time_Key";
    static constexpr const char* LevelCompleteCount = "LevelCompleteCount_KEY_en";
    static constexpr const char* HeadIconInfo = "HeadIconInfoStr_Quarvel";
    static constexpr const char* CurHeadItemIndex = "CurHeadItemIndexStr_Quarvel";
};

}  // namespace shell
