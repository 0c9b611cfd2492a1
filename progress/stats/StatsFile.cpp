/*
 * Converts a statistics set to and from the positional texts of its mode's file, driven by one
 * table that ties each child element to a struct member. The layout, Apply and Texts all walk that
 * table, so they agree on order and number. Read fills the set through Apply and repairs the file
 * if needed; Save writes the texts. Both hand the outcome of a write to PendingSaves with a copy
 * of the values.
 */
#include "progress/stats/StatsFile.h"

#include <fmt/format.h>

#include <array>
#include <variant>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/core/PendingSaves.h"
#include "shell/settings/NumberText.h"

namespace progress {
namespace {

using Member = std::variant<int PlayerStatsSet::*, float PlayerStatsSet::*>;

// Pairs a child's element name with the member it fills; the variant's alternative also decides
// whether the text is parsed and written as an int or as a float.
struct Field {
    const char* element;
    Member member;
};

// A row's index is the child's position in the file. Inserting or moving a row changes which value
// each later child is read into, so existing files would load into the wrong members. The array
// size has to follow the number of rows, as a missing one would leave a null element name.
const std::array<Field, 21>& Fields() {
    using S = PlayerStatsSet;
    static const std::array<Field, 21> fields = {{
        {"xGamePlay", &S::gamePlay},
        {"xGameFinished", &S::gameFinished},
        {"xGameWon", &S::gameWon},
        {"xWinRatio", &S::winRatio},
        {"xHandsCompeleted", &S::handsCompeleted},
        {"xCurrentWinningStreak", &S::currentWinningStreak},
        {"xLongestWinningStreak", &S::longestWinningStreak},
        {"xBestScore", &S::bestScore},
        {"xContractsTaken", &S::contractsTaken},
        {"xContractsWon", &S::contractsWon},
        {"xCapotsWon", &S::capotsWon},
        {"xTakenCapots", &S::takenCapots},
        {"xBeloteRebelote", &S::beloteRebelote},
        {"xHandsInAttack", &S::handsInAttack},
        {"xSuccessInAttackNum", &S::successInAttackNum},
        {"xSuccessInAttack", &S::successInAttack},
        {"xAverageAttackPoints", &S::averageAttackPoints},
        {"xHandsInDefence", &S::handsInDefence},
        {"xSuccessInDefenceNum", &S::successInDefenceNum},
        {"xSuccessInDefence", &S::successInDefence},
        {"xAverageDefencePoints", &S::averageDefencePoints},
    }};
    return fields;
}

shell::PositionalXmlLayout MakeLayout(const char* root) {
    shell::PositionalXmlLayout layout{root, {}};
    for (const Field& field : Fields()) layout.elements.emplace_back(field.element);
    return layout;
}

std::filesystem::path PathOf(StatsFileKind kind) {
    return platform::DataFolder() / (kind == StatsFileKind::Belote ? "StatsInfoData.xml" : "CoincheStatsInfoData.xml");
}

}  // namespace

const shell::PositionalXmlLayout& StatsFile::Layout(StatsFileKind kind) {
    // The two layouts differ in the root name alone. Being static, they are built on first use and
    // stay valid for as long as references to them are held.
    static const shell::PositionalXmlLayout belote = MakeLayout("StatsInfoData");
    static const shell::PositionalXmlLayout coinche = MakeLayout("CoincheStatsInfoData");
    return kind == StatsFileKind::Belote ? belote : coinche;
}

StatsFile::StatsFile(StatsFileKind kind) : kind(kind), file(PathOf(kind), Layout(kind)) {}

std::string StatsFile::Apply(const shell::PositionalXmlRead& read, PlayerStatsSet& set) {
    std::string problems = read.damage;
    auto note = [&](const std::string& problem) { problems += (problems.empty() ? "" : "; ") + problem; };
    for (std::size_t i = 0; i < Fields().size(); ++i) {
        const Field& field = Fields()[i];
        // Mixing an optional with nullopt makes the conditional yield a temporary copy, whose life
        // the const reference extends to the end of this pass of the loop.
        const std::optional<std::string>& text = i < read.texts.size() ? read.texts[i] : std::nullopt;
        if (auto member = std::get_if<int PlayerStatsSet::*>(&field.member)) {
            const auto value = text ? shell::ParseIntText(*text) : std::nullopt;
            if (text && !value) note(fmt::format("{} \"{}\" is not a whole number", field.element, *text));
            // Two stars are needed: get_if returns a pointer to the stored member pointer, and the
            // second star applies that one to the set. A missing or unreadable text gives 0, so no
            // earlier value of the set survives.
            set.**member = value.value_or(0);
        } else {
            const auto floatMember = std::get<float PlayerStatsSet::*>(field.member);
            const auto value = text ? shell::ParseFloatText(*text) : std::nullopt;
            if (text && !value) note(fmt::format("{} \"{}\" is not a number", field.element, *text));
            set.*floatMember = value.value_or(0.0f);
        }
    }
    // This has to follow the loop, because it needs both counters as just read. It replaces the
    // ratio taken from the file, and a difference between the two is not reported as damage.
    set.winRatio = shell::RoundedRatio(set.gameWon, set.gamePlay);
    return problems;
}

std::vector<std::string> StatsFile::Texts(const PlayerStatsSet& set) {
    std::vector<std::string> texts;
    for (const Field& field : Fields()) {
        if (auto member = std::get_if<int PlayerStatsSet::*>(&field.member))
            texts.push_back(std::to_string(set.**member));
        else
            texts.push_back(shell::FormatGeneralFloat(set.*std::get<float PlayerStatsSet::*>(field.member)));
    }
    return texts;
}

void StatsFile::Read(PlayerStatsSet& set) const {
    const shell::PositionalXmlRead read = file.Read();
    if (!read.exists) {
        // With no file the set keeps the values it came with, and those are what the new file
        // receives.
        Save(set);
        return;
    }
    const std::string problems = Apply(read, set);
    if (!problems.empty()) {
        platform::LogError(fmt::format("{} damaged ({}); unreadable values reset to 0 and the file rewritten",
                                       file.Path().filename().string(), problems));
        const bool saved = file.Rewrite(Texts(set));
        // The retry owns copies of the set and the kind, because this StatsFile may be a temporary
        // that is gone by then, as it is in PlayerStatsInfo. Unlike the rank's retry, it writes
        // the values of this moment.
        platform::PendingSaves::Record(file.Path().filename().string(), saved,
                                       [values = set, fileKind = kind] { return StatsFile(fileKind).Save(values); });
    }
}

bool StatsFile::Save(const PlayerStatsSet& set) const {
    // An existing file is updated through Save; a missing one has nothing to update and is written
    // whole.
    const bool saved = file.Exists() ? file.Save(Texts(set)) : file.Rewrite(Texts(set));
    platform::PendingSaves::Record(file.Path().filename().string(), saved,
                                   [values = set, fileKind = kind] { return StatsFile(fileKind).Save(values); });
    return saved;
}

}  // namespace progress
