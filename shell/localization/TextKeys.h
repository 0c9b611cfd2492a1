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

inline constexpr std::string_view Points = "Points";              // rule-book point labels, "20 " + word
inline constexpr std::string_view Point = "Point";                // the zero rows
inline constexpr std::string_view TargetPoints = "TargetPoints";  // "{0} points", filled before shaping
// The title screen.
inline constexpr std::string_view Play = "Play";
inline constexpr std::string_view TitleGameName = "TitleGameName";
inline constexpr std::string_view TitleSubtitle = "TitleSubtitle";
inline constexpr std::string_view TitleTapPlay = "TitleTapPlay";
inline constexpr std::string_view TitleShuffling = "TitleShuffling";
inline constexpr std::string_view TitleCutting = "TitleCutting";
inline constexpr std::string_view TitleDealing = "TitleDealing";

inline constexpr std::array<std::string_view, 17> All = {
    Localization, You,  LevelFormat,   Belote,        Coinche,      ADTips,         NOADS,        Points,      Point,
    TargetPoints, Play, TitleGameName, TitleSubtitle, TitleTapPlay, TitleShuffling, TitleCutting, TitleDealing};

}  // namespace shell::TextKeys
