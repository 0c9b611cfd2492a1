#pragma once
// Every text key the code looks up. A test checks that each one exists in every language; screens add
// their keys here as they are built.
#include <array>
#include <string_view>

namespace shell::TextKeys {

inline constexpr std::string_view Localization = "Localization";  // the language's own name
inline constexpr std::string_view You = "You";                    // the player's name before one is typed
inline constexpr std::string_view LevelFormat = "Lv.";            // level badge, "Lv.{0}"
inline constexpr std::string_view Belote = "Belote";              // statistics title
inline constexpr std::string_view Coinche = "Coinche";
inline constexpr std::string_view ADTips = "ADTips";  // a locked avatar: watch an ad to unlock
inline constexpr std::string_view NOADS = "NOADS";    // no rewarded ad ready

inline constexpr std::array<std::string_view, 7> All = {Localization, You, LevelFormat, Belote, Coinche, ADTips,
                                                        NOADS};

}  // namespace shell::TextKeys
