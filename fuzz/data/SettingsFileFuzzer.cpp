// Any settings file loads without a crash, and the file it leaves behind loads cleanly.
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "shell/settings/GameConst.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (platform::SetConsoleLogging(false), true);
    (void)quiet;
    {
        // The block closes the stream, so the bytes are on disk before LoadGameSetting opens the
        // file.
        std::ofstream out(shell::GameConst::SettingFilePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // The settings object outlives a single call, so it goes back to its defaults first and no
    // value from an earlier input remains.
    shell::GameConst::GetInstance() = shell::GameConst();
    shell::GameConst::LoadGameSetting();
    shell::GameConst::SaveGameSetting();
    // A copy, because the instance is overwritten below; a reference would compare the second load
    // with itself.
    const shell::GameConst first = shell::GameConst::GetInstance();
    if (first.gameThemeIndex < 0 || first.gameThemeIndex > 2 || first.cardFaceIndex < 0 || first.cardFaceIndex > 2 ||
        first.cardBackIndex < 0 || first.cardBackIndex > 1)
        std::abort();

    // Capturing starts only after the first load, which may complain about the raw bytes. The file
    // just saved must load without a warning or an error.
    platform::LogCapture log;
    // Back to defaults again: a field that the save left out would otherwise keep its value from
    // the first load and pass the comparison.
    shell::GameConst::GetInstance() = shell::GameConst();
    shell::GameConst::LoadGameSetting();
    const shell::GameConst& again = shell::GameConst::GetInstance();
    if (log.CountAt(platform::LogLevel::Error) + log.CountAt(platform::LogLevel::Warning) != 0) std::abort();
    if (again.quickGame != first.quickGame || again.soundsOpen != first.soundsOpen ||
        again.tipsOpen != first.tipsOpen || again.language != first.language ||
        again.gameThemeIndex != first.gameThemeIndex || again.cardFaceIndex != first.cardFaceIndex ||
        again.cardBackIndex != first.cardBackIndex || again.gameMode != first.gameMode)
        std::abort();
    // Nothing of the app may outlive this input: the next one starts from a fresh context.
    platform::AppContext::Reset();
    return 0;
}
