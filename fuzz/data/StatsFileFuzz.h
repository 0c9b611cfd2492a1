#pragma once
// Shared body of the two statistics fuzzers: any file loads, and what it loaded survives a save and
// a load.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/Log.h"
#include "progress/stats/StatsFile.h"

inline bool SameValue(float a, float b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

inline int FuzzStatsFile(progress::StatsFileKind kind, const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (platform::SetConsoleLogging(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto& layout = progress::StatsFile::Layout(kind);
    progress::PlayerStatsSet loaded;
    progress::StatsFile::Apply(shell::PositionalXmlFile::ParseText(text, layout), loaded);

    shell::PositionalXmlRead saved;
    saved.exists = true;
    for (const std::string& value : progress::StatsFile::Texts(loaded)) saved.texts.emplace_back(value);
    progress::PlayerStatsSet reloaded;
    if (!progress::StatsFile::Apply(saved, reloaded).empty()) std::abort();
    // Seven significant digits may round a value once; after that the file no longer changes.
    if (progress::StatsFile::Texts(reloaded) != progress::StatsFile::Texts(loaded)) std::abort();
    if (reloaded.gamePlay != loaded.gamePlay || reloaded.bestScore != loaded.bestScore ||
        !SameValue(reloaded.winRatio, loaded.winRatio))
        std::abort();
    return 0;
}
