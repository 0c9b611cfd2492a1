/*
 * Keeps the player's settings in one shared object and mirrors them in GameSetting.xml. Loading
 * finds elements by name, whereas an ordinary save writes by position, so a load ends by checking
 * the order and rewriting a file that doesn't fit. Loaded values are passed to the config applier
 * before the re-save event is raised. Both ways of saving report their result to PendingSaves
 * together with a function that tries again.
 */
#include "shell/settings/GameConst.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "platform/core/AppContext.h"
#include "platform/core/FileRead.h"
#include "platform/core/Log.h"
#include "platform/core/PendingSaves.h"
#include "platform/core/Singleton.h"
#include "shell/settings/DeviceInfo.h"
#include "shell/settings/PositionalXmlFile.h"
#include "shell/ui/ActionManager.h"

namespace shell {
namespace {

// Position order of the file; the save addresses them by position, the load by name.
const PositionalXmlLayout& SettingLayout() {
    static const PositionalXmlLayout layout{
        "GameSetting",
        {"GameSpeed", "soundsOpen", "language", "gameThemeIndex", "CardFaceIndex", "cardBackIndex", "tipsOpen",
         "gameModex"}};
    return layout;
}

// The texts must follow the order of SettingLayout one for one, since a save matches them by
// position alone. A new setting therefore goes into the same place in both lists; quickGame, for
// one, fills the GameSpeed element.
std::vector<std::string> CurrentTexts() {
    const GameConst& c = GameConst::GetInstance();
    return {BoolText(c.quickGame),
            BoolText(c.soundsOpen),
            BoolText(c.language),
            std::to_string(c.gameThemeIndex),
            std::to_string(c.cardFaceIndex),
            std::to_string(c.cardBackIndex),
            BoolText(c.tipsOpen),
            c.gameMode == platform::GameMode::Coinche ? "C" : "B"};
}

PositionalXmlFile SettingFile() { return PositionalXmlFile(GameConst::SettingFilePath(), SettingLayout()); }

// The end of a load raises the app's settings re-save event; a load whose texts failed to convert
// listens to it with the rewrite, once, so the bad text does not come back.
void RaiseGameConstReSave(bool rewrite) {
    // The listener exists just for this one raise: added before it, removed after it. Without a
    // rewrite the event is still raised for the other listeners.
    const int listener = rewrite ? ui::ActionManager::AddGameConstReSaveListener([] { GameConst::ReSaveSettingFile(); })
                                 : 0;
    ui::ActionManager::GameConstReSave();
    if (rewrite) ui::ActionManager::RemoveGameConstReSaveListener(listener);
}

}  // namespace

namespace detail {
void ReportConversionFailure(std::string_view text) {
    platform::LogError("类型转换失败");
    platform::LogInfo(fmt::format("GameSetting.xml holds \"{}\", which is no setting value", text));
}
}  // namespace detail

GameConst& GameConst::GetInstance() {
    return platform::Singleton<GameConst>::GetInstance();
}

// The reference points at the list of the mode in force now; after a mode change it has to be
// fetched again.
const std::array<int, 4>& GameConst::GetTotalScoreList() {
    const GameConst& c = GetInstance();
    return c.gameMode == platform::GameMode::Coinche ? c.TotalScore_Coinche : c.TotalScore_Belote;
}

std::filesystem::path GameConst::SettingFilePath() { return platform::DataFolder() / "GameSetting.xml"; }

void GameConst::LoadSetting() { LoadGameSetting(); }

void GameConst::LoadGameSetting() {
    const PositionalXmlFile file = SettingFile();
    platform::FileReadResult read = platform::ReadFileBounded(file.Path(), PositionalXmlFile::kMaxBytes);
    // With no file yet, SaveGameSetting goes on to ReSaveSettingFile, which creates one from the
    // values in memory.
    if (read.status == platform::FileReadStatus::Missing) {
        SaveGameSetting();
        return;
    }
    GameConst& c = GetInstance();
    pugi::xml_document document;
    pugi::xml_node root;
    std::string damage;
    bool cutShort = false;
    // An oversized file is parsed as well, so that settings in the part that was read can be kept.
    if (read.Ok() || read.status == platform::FileReadStatus::TooLarge) {
        const pugi::xml_parse_result parsed =
            document.load_buffer(read.text.data(), read.text.size(), pugi::parse_default, pugi::encoding_utf8);
        root = document.child("GameSetting");
        // pugixml keeps the nodes it built before an error, so root may exist even when the parse
        // failed.
        cutShort = !parsed;
        if (!parsed)
            damage = fmt::format("not XML ({} at byte {})", parsed.description(), parsed.offset);
        else if (!read.Ok())
            damage = read.problem;
    } else {
        damage = read.problem;
    }
    if (!root) {
        // Nothing trustworthy to read: keep the values in memory and write them out whole.
        platform::LogError(fmt::format("GameSetting.xml cannot be read ({}); rewritten from the current settings",
                                       damage.empty() ? "no GameSetting element" : damage));
        GameConfigSetting();
        ReSaveSettingFile();
        return;
    }

    // A file cut short keeps every setting before the cut; the element the parser stopped in may be
    // missing its end, so it is not trusted.
    std::vector<pugi::xml_node> children;
    // Comments and other non-element nodes are left out, so that positions count settings alone.
    for (pugi::xml_node child : root.children())
        if (child.type() == pugi::node_element) children.push_back(child);
    // If the text breaks off inside the fourth setting, three are kept and the others get their
    // defaults below.
    if (cutShort && !children.empty()) children.pop_back();
    if (!damage.empty())
        platform::LogError(
            fmt::format("GameSetting.xml damaged ({}); the {} readable setting(s) are kept and the "
                        "file rewritten",
                        damage, children.size()));

    bool failed = false;
    bool repair = !damage.empty();
    // The first element of that name wins if there are duplicates. One dropped by the cut above
    // counts as missing.
    auto textOf = [&](const char* name) -> std::optional<std::string> {
        for (const pugi::xml_node& child : children)
            if (std::string_view(child.name()) == name) return std::string(child.text().get());
        return std::nullopt;
    };
    // A missing value takes the fallback without being a failure; a text that won't convert is
    // noted in failed, which leads to a rewrite at the end.
    auto readBool = [&](const char* name, bool fallback) {
        const auto value = textOf(name);
        return IsEmpty(value) ? fallback : ConvertToGenericType<bool>(*value, &failed);
    };
    // A missing index is 0. One out of range is pulled to the nearest end, so 7 with a highest of
    // 2 becomes 2 and -1 becomes 0, and the file is marked for repair.
    auto readIndex = [&](const char* name, int highest) {
        const auto value = textOf(name);
        const int index = IsEmpty(value) ? 0 : ConvertToGenericType<int>(*value, &failed);
        const int clamped = std::clamp(index, 0, highest);
        if (clamped != index) {
            platform::LogWarning(
                fmt::format("GameSetting.xml {} {} is outside 0..{}; {} is used and the file rewritten", name, index,
                            highest, clamped));
            repair = true;
        }
        return clamped;
    };
    c.quickGame = readBool("GameSpeed", false);
    c.soundsOpen = readBool("soundsOpen", true);
    c.language = readBool("language", true);
    c.gameThemeIndex = readIndex("gameThemeIndex", 2);
    c.cardFaceIndex = readIndex("CardFaceIndex", 2);
    c.cardBackIndex = readIndex("cardBackIndex", 1);
    c.tipsOpen = readBool("tipsOpen", true);
    // Exactly "C" means Coinche; a missing element or other text gives Belote and doesn't trigger
    // a rewrite.
    c.gameMode = textOf("gameModex") == std::optional<std::string>("C") ? platform::GameMode::Coinche
                                                                        : platform::GameMode::Belote;

    // Applied before the event, so that its listeners find speed and volume already in force.
    GameConfigSetting();
    RaiseGameConstReSave(failed || repair);
    // The rewrite has put all eight elements in place, so the order check has nothing left to do.
    if (failed || repair) return;
    // The save writes by position: a file whose elements are missing or out of order is made whole now,
    // so that no value lands in another setting's element.
    std::size_t position = 0;
    bool inOrder = true;
    // If soundsOpen is missing, language stands at position 1 and doesn't match. A file that
    // merely lacks its last element matches throughout, which is why the count is tested too.
    // Extra elements after the eighth are accepted.
    for (const pugi::xml_node& child : children) {
        if (position < SettingLayout().elements.size() && SettingLayout().elements[position] != child.name())
            inOrder = false;
        ++position;
    }
    if (!inOrder || position < SettingLayout().elements.size()) {
        platform::LogWarning("GameSetting.xml elements missing or out of order; file rewritten");
        ReSaveSettingFile();
    }
}

bool GameConst::SaveGameSetting() {
    const PositionalXmlFile file = SettingFile();
    // A save by position needs a file to write into.
    if (!file.Exists()) return ReSaveSettingFile();
    // A file with fewer than eight elements (never written by us) is rewritten whole by Save.
    const bool saved = file.Save(CurrentTexts());
    // The retry runs the whole function again, so it writes the settings as they are then, not the
    // texts that failed.
    platform::PendingSaves::Record("GameSetting.xml", saved, [] { return SaveGameSetting(); });
    return saved;
}

bool GameConst::ReSaveSettingFile() {
    const bool saved = SettingFile().Rewrite(CurrentTexts());
    platform::PendingSaves::Record("GameSetting.xml", saved, [] { return ReSaveSettingFile(); });
    return saved;
}

double GameConst::GameTimeFactor() {
    return GetInstance().quickGame ? 2.5 : 1.5;
}
float GameConst::MasterVolume() {
    return GetInstance().soundsOpen ? 1.0f : 0.0f;
}

// Does nothing until an applier is set. SetConfigApplier doesn't call it by itself, so an applier
// set after the load waits for the next call here.
void GameConst::GameConfigSetting() {
    if (GetInstance().configApplier) GetInstance().configApplier(GameTimeFactor(), MasterVolume());
}

void GameConst::SetConfigApplier(std::function<void(double, float)> applier) {
    GetInstance().configApplier = std::move(applier);
}

// Compares the primary language, so "fr-CA" gets card face 2 just as "fr" does, and other
// languages get 0. This changes memory only; writing the file is left to the caller.
void GameConst::InitFirstCardFaceAndBack() {
    GameConst& c = GetInstance();
    c.cardFaceIndex = DeviceInfo::PrimaryLanguage() == "fr" ? 2 : 0;
    c.cardBackIndex = 0;
}

}  // namespace shell
