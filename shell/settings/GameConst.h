#pragma once
// The player's settings, process-wide, with the settings file "GameSetting.xml" in the data folder.
// The values live in the app context so a test starts from the defaults; any Part reads them through
// GameConst::GetInstance().
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/GameMode.h"
#include "shell/settings/NumberText.h"

namespace shell {

namespace detail {
void ReportConversionFailure(std::string_view text);
}

class GameConst {
public:
    int gameThemeIndex = 0;  // 0..2
    int cardFaceIndex = 0;   // 0..2
    int cardBackIndex = 0;   // 0..1
    bool soundsOpen = true;
    bool tipsOpen = true;
    bool language = true;  // carried in the file only
    bool quickGame = false;
    platform::GameMode gameMode = platform::GameMode::Belote;
    std::array<int, 4> TotalScore_Belote = {501, 701, 1001, 1501};
    std::array<int, 4> TotalScore_Coinche = {701, 1001, 1501, 2501};

    static GameConst& GetInstance();

    static const std::array<int, 4>& GetTotalScoreList();

    static std::filesystem::path SettingFilePath();
    static void LoadSetting();
    static void LoadGameSetting();
    // Saves answer whether the file was written; a failed save keeps the old file, logs once and is
    // tried again later (PendingSaves).
    static bool SaveGameSetting();
    static bool ReSaveSettingFile();

    // Applies the clock factor and master volume through the applier the platform layer installs.
    static void GameConfigSetting();
    static double GameTimeFactor();  // 2.5 quick, 1.5 normal
    static float MasterVolume();     // 1 with sound, 0 without
    static void SetConfigApplier(std::function<void(double timeFactor, float masterVolume)> applier);

    // First start only: the French card face on a French device, the first card back.
    static void InitFirstCardFaceAndBack();

    // A bool or int from the file's text; an unconvertible text gives the type's zero value, logs
    // "类型转换失败" and sets *failed.
    template <class T>
    static T ConvertToGenericType(std::string_view text, bool* failed = nullptr);
    static bool IsEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

private:
    std::function<void(double, float)> configApplier;
};

template <class T>
T GameConst::ConvertToGenericType(std::string_view text, bool* failed) {
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int>, "settings hold bools and ints");
    std::optional<T> value;
    if constexpr (std::is_same_v<T, bool>)
        value = ParseBoolText(text);
    else
        value = ParseIntText(text);
    if (value) return *value;
    detail::ReportConversionFailure(text);
    if (failed) *failed = true;
    return T{};
}

}  // namespace shell
