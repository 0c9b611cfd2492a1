#pragma once
// A statistics set's file: "/StatsInfoData.xml" or "/CoincheStatsInfoData.xml" in the data folder,
// 21 children read and written by position.
#include <filesystem>
#include <string>

#include "progress/stats/PlayerStatsSet.h"
#include "shell/settings/PositionalXmlFile.h"

namespace progress {

enum class StatsFileKind { Belote, Coinche };

class StatsFile {
public:
    explicit StatsFile(StatsFileKind kind);

    static const shell::PositionalXmlLayout& Layout(StatsFileKind kind);

    // Missing file: created from the set. Damaged file: every good value is kept, the rest become 0,
    // an error is logged and the file is rewritten whole. The win ratio is always recomputed.
    void Read(PlayerStatsSet& set) const;
    // Answers whether the file was written. A failure keeps the old file, and the set's values of
    // that moment are saved again later.
    bool Save(const PlayerStatsSet& set) const;

    // Fills the set from a parsed file; answers what was wrong, empty when nothing was.
    static std::string Apply(const shell::PositionalXmlRead& read, PlayerStatsSet& set);
    static std::vector<std::string> Texts(const PlayerStatsSet& set);

private:
    StatsFileKind kind;
    shell::PositionalXmlFile file;
};

}  // namespace progress
