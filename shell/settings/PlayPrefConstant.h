#pragma once
// Names of the stored keys that predate the key-prefix scheme.
namespace shell {

struct PlayPrefConstant {
    static constexpr const char* KEY_NO_AD = "NoAds_Quarvel";
    static constexpr const char* IsNewPlayer = "IsNewPlayer_Quarvel";
    static constexpr const char* CurrentLanguage = "Language_Quarvel";
};

}  // namespace shell
