#pragma once
// The human's name, level (1 to 99) and experience total, kept in "/RankData.xml".
#include <array>
#include <string>

#include "shell/settings/PositionalXmlFile.h"

namespace progress {

// What the experience bar shows: the experience gained within the level and the level's span.
struct ExpBarValues {
    int gained = 0;
    int span = 10;
    float Fill() const { return span > 0 ? static_cast<float>(gained) / static_cast<float>(span) : 0.f; }
    std::string Text() const { return std::to_string(gained) + "/" + std::to_string(span); }
};

class PlayerRank {
public:
    static constexpr int kMaxLevel = 99;
    // upLvlNeedExp[k]: the total at which level k + 2 begins; the last entry is never reached.
    static constexpr std::array<int, 99> upLvlNeedExp = {
        10,     32,     67,     117,    182,    262,    367,    492,    648,    830,    1038,   1285,   1571,
        1896,   2260,   2663,   3118,   3625,   4184,   4795,   5458,   6186,   6979,   7837,   8760,   9748,
        10814,  11958,  13180,  14480,  15858,  17327,  18887,  20538,  22280,  24113,  26050,  28091,  30236,
        32485,  34838,  37308,  39895,  42599,  45420,  48358,  51426,  54624,  57952,  61410,  64998,  68729,
        72603,  76620,  80780,  85096,  89568,  94196,  98993,  103959, 109107, 114450, 120001, 125773, 131779,
        138032, 144545, 151331, 158403, 165774, 173457, 181465, 189811, 198508, 207569, 217007, 226835, 237066,
        247713, 258789, 270307, 282280, 294721, 307643, 321059, 334982, 349425, 364401, 379923, 396004, 412657,
        429895, 447731, 466178, 485249, 504957, 525315, 546336, 2147483647};

    std::string name;
    int lelvel = 1;
    int nowExp = 0;

    static PlayerRank& GetInstance();

    // Missing file: the name becomes the localized "You" and the file is made. Damaged file: good values
    // kept, the rest from those defaults, an error logged and the file rewritten whole.
    static void RankLoad();
    // Answers whether the file was written; a failed save is tried again later (PendingSaves).
    static bool RankSave();

    // The level that a total of experience has reached.
    static int LevelForExp(int exp);
    static ExpBarValues ExpBar(int level, int exp);
    static ExpBarValues ExpBar() { return ExpBar(GetInstance().lelvel, GetInstance().nowExp); }

    static const shell::PositionalXmlLayout& Layout();
    // Fills the rank from a parsed file; answers what was wrong, empty when nothing was.
    static std::string Apply(const shell::PositionalXmlRead& read, PlayerRank& rank, const std::string& defaultName);
};

}  // namespace progress
