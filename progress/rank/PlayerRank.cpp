/*
 * Loads and stores the one shared rank as three texts told apart by position, and turns experience
 * totals into levels and bar values through the threshold table. RankLoad reads the file, has
 * Apply turn the texts into valid fields, and writes them back when something was wrong. Loading
 * and saving work on the singleton, while Apply works on the rank it is handed.
 */
#include "progress/rank/PlayerRank.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/core/PendingSaves.h"
#include "platform/core/Singleton.h"
#include "shell/localization/LanguageService.h"
#include "shell/localization/TextKeys.h"
#include "shell/settings/NumberText.h"

namespace progress {
namespace {

shell::PositionalXmlFile RankFile() {
    return shell::PositionalXmlFile(platform::DataFolder() / "RankData.xml", PlayerRank::Layout());
}

std::string DefaultName() {
    // Kept as written: the name is shaped where it is shown, and edited as the player typed it.
    return shell::LanguageService::GetInstance().GetWrittenStringByKey(shell::TextKeys::You, "Not Found");
}

}  // namespace

PlayerRank& PlayerRank::GetInstance() {
    return platform::Singleton<PlayerRank>::GetInstance();
}

const shell::PositionalXmlLayout& PlayerRank::Layout() {
    // Apply reads these children by index, and RankLoad and RankSave list their texts in the same
    // order, so a change of order here has to be made in all of them.
    static const shell::PositionalXmlLayout layout{"RankData", {"PlayerName", "PlayerLvl", "PlayerNowExp"}};
    return layout;
}

std::string PlayerRank::Apply(const shell::PositionalXmlRead& read, PlayerRank& rank, const std::string& defaultName) {
    // Starting from the reader's own damage text means that a file with a broken structure is
    // rewritten even if all three values could be read.
    std::string problems = read.damage;
    auto note = [&](const std::string& problem) { problems += (problems.empty() ? "" : "; ") + problem; };
    auto text = [&](std::size_t i) { return i < read.texts.size() ? read.texts[i] : std::nullopt; };

    rank.name = text(0).value_or(defaultName);
    const auto level = text(1) ? shell::ParseIntText(*text(1)) : std::nullopt;
    // A text that is absent gets the default without a note here; just one that is present but
    // cannot be parsed is reported.
    if (text(1) && !level) note(fmt::format("PlayerLvl \"{}\" is not a whole number", *text(1)));
    rank.lelvel = level.value_or(1);
    const auto exp = text(2) ? shell::ParseIntText(*text(2)) : std::nullopt;
    if (text(2) && !exp) note(fmt::format("PlayerNowExp \"{}\" is not a whole number", *text(2)));
    rank.nowExp = exp.value_or(0);

    // Levels outside the table would show a bar nobody can read; experience never goes below 0.
    if (rank.lelvel < 1 || rank.lelvel > kMaxLevel) {
        // The note is made before the clamp so that the log shows the level found in the file, for
        // example 120, and not the 99 it becomes.
        note(fmt::format("level {} outside 1..{}", rank.lelvel, kMaxLevel));
        rank.lelvel = std::clamp(rank.lelvel, 1, kMaxLevel);
    }
    if (rank.nowExp < 0) {
        note(fmt::format("experience {} below 0", rank.nowExp));
        rank.nowExp = 0;
    }
    return problems;
}

void PlayerRank::RankLoad() {
    const shell::PositionalXmlRead read = RankFile().Read();
    PlayerRank& rank = GetInstance();
    if (!read.exists) {
        rank.name = DefaultName();
        rank.lelvel = 1;
        rank.nowExp = 0;
        RankSave();
        return;
    }
    const bool nameReadable = !read.texts.empty() && read.texts[0].has_value();
    const std::string problems = Apply(read, rank, nameReadable ? std::string() : DefaultName());
    if (!problems.empty()) {
        platform::LogError(
            fmt::format("RankData.xml damaged ({}); unreadable values reset and the file rewritten", problems));
        const bool saved = RankFile().Rewrite({rank.name, std::to_string(rank.lelvel), std::to_string(rank.nowExp)});
        // The retry captures nothing and goes through RankSave, so it writes the rank as it is at
        // that later moment, not the values of the failed attempt.
        platform::PendingSaves::Record("RankData.xml", saved, [] { return RankSave(); });
    }
}

bool PlayerRank::RankSave() {
    const PlayerRank& rank = GetInstance();
    const shell::PositionalXmlFile file = RankFile();
    const std::vector<std::string> texts = {rank.name, std::to_string(rank.lelvel), std::to_string(rank.nowExp)};
    const bool saved = file.Exists() ? file.Save(texts) : file.Rewrite(texts);
    platform::PendingSaves::Record("RankData.xml", saved, [] { return RankSave(); });
    return saved;
}

int PlayerRank::LevelForExp(int exp) {
    // The first threshold above the total decides: 9 is below 10 and gives level 1, while 10 is
    // not, but is below 32, and gives level 2.
    for (std::size_t k = 0; k < upLvlNeedExp.size(); ++k)
        if (exp < upLvlNeedExp[k]) return static_cast<int>(k) + 1;
    return kMaxLevel;
}

// Level n runs from entry n - 2 to entry n - 1. Level 3 with a total of 40 lies between 32 and 67
// and gives 8 of 35. Level 1 has no entry below it, so it starts from 0 and is handled first,
// which also keeps the index from going negative.
ExpBarValues PlayerRank::ExpBar(int level, int exp) {
    level = std::clamp(level, 1, kMaxLevel);
    if (level == 1) return {exp, upLvlNeedExp[0]};
    const int floor = upLvlNeedExp[static_cast<std::size_t>(level - 2)];
    const int ceiling = upLvlNeedExp[static_cast<std::size_t>(level - 1)];
    return {exp - floor, ceiling - floor};
}

}  // namespace progress
