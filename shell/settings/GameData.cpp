/*
 * Builds the stored key names during static initialisation by putting GameData::preNum into each
 * pattern, and keeps the first-run flag in a singleton. Since the keys are built at run time,
 * static initialisers in other source files must not rely on them.
 */
#include "shell/settings/GameData.h"

#include <fmt/format.h>

#include "platform/core/Singleton.h"

namespace shell {
namespace {

std::string WithPrefix(const char* pattern) { return fmt::format(fmt::runtime(pattern), GameData::preNum); }

struct RunFlags {
    bool firstIn = false;
};

}  // namespace

const std::string GameData::isInvariantCultureUser_Key = WithPrefix("is_Invariant_CultureUser_Key_{0}");
const std::string GameData::curFirstMoveIndexKey = WithPrefix("currentFirstMoveIndex_Key_{0}");
const std::string GameData::unlockThemeKey = WithPrefix("unlockTheme_Key_{0}");
const std::string GameData::unlockCarSuitKey = WithPrefix("unlockCarSuit_Key_{0}");
const std::string GameData::firstLoginVersionKey = WithPrefix("firstLoginVersion_Key_{0}");
const std::string GameData::curVersionLoginKey = WithPrefix("curVersionLogin_Key_{0}");
const std::string GameData::AiHeadTokenIndexKey = WithPrefix("AiHeadTokenIndexKey_{0}");

// Returns a reference so the flag can be set as well as read; it starts false.
bool& GameData::isFirstIn() { return platform::Singleton<RunFlags>::GetInstance().firstIn; }

}  // namespace shell
