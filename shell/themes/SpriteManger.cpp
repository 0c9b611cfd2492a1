/*
 * Answers picture requests by turning a name and the player's choices into a table name and a
 * sprite name, then searching a cache of tables held by one shared library object. Requests that
 * depend on a choice ask the provider afresh, so a new design shows at the next request without
 * any notice. Tables are read on first use and kept, except the language table, of which one is
 * held at a time and replaced on a change. Sprites are handed out by value, so they outlive the
 * table they came from.
 */
#include "shell/themes/SpriteManger.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <optional>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "shell/themes/SpriteDataTable.h"

namespace themes {
namespace {

constexpr std::array<const char*, 13> kLanguageCodes = {"en", "fr", "ar", "bu", "cr", "du", "ge",
                                                        "gr", "it", "ro", "ru", "se", "tu"};

// Everything the library holds, owned by the app context so each test starts with nothing loaded.
class SpriteLibrary : public platform::Singleton<SpriteLibrary> {
public:
    // May be empty; calling an empty std::function throws, which is why Choices tests it first.
    SpriteChoicesProvider provider;
    std::map<std::string, SpriteDataTable, std::less<>> tables;  // a table that failed to load stays empty
    std::string languageTable;
    // -1 equals no language that Choices can return, so the first GetLanguageSprite loads a table
    // even if Init never ran.
    int languageLoaded = -1;

    // Only the language is brought into range here. A card face index of 7 passes through
    // unchanged and becomes the normal design in the table name functions.
    SpriteChoices Choices() const {
        SpriteChoices choices = provider ? provider() : SpriteChoices{};
        // A language the game does not have draws its words in English rather than not at all.
        if (choices.language < 0 || choices.language >= static_cast<int>(kLanguageCodes.size())) choices.language = 0;
        return choices;
    }

    // The reference stays valid while other tables are added, since std::map does not move its
    // elements, but ends when LoadLanguage erases that table. A failed load is cached as an empty
    // table, so the resource is not read again on each request; later lookups then log only the
    // missing sprite.
    const SpriteDataTable& Table(const std::string& name) {
        if (auto it = tables.find(name); it != tables.end()) return it->second;
        return tables.emplace(name, Load(name)).first->second;
    }

    SpriteDataTable Load(const std::string& name) {
        const std::string path = "SpriteTable/" + name;
        const std::optional<std::string> text = platform::Resources().ReadText(path);
        if (!text) {
            platform::LogError(fmt::format("SpriteManger: sprite table \"{}\" not found", path));
            return {};
        }
        std::optional<SpriteDataTable> table = SpriteDataTable::Parse(*text, path);
        return table ? std::move(*table) : SpriteDataTable{};
    }

    void LoadLanguage(int language) {
        // The old table goes first because an unchanged language has the same table name, and
        // Table would then return the cached copy instead of reading it again. Going from 2 to 3
        // drops "2_ar" and loads "3_bu".
        if (!languageTable.empty()) tables.erase(languageTable);
        languageTable = SpriteManger::LanguageTableName(language);
        languageLoaded = language;
        Table(languageTable);
    }

    platform::Sprite Lookup(const std::string& tableName, const std::string& spriteName) {
        if (const platform::Sprite* sprite = Table(tableName).Find(spriteName)) return *sprite;
        platform::LogError(fmt::format("SpriteManger: no sprite \"{}\" in table \"{}\"", spriteName, tableName));
        return {};
    }
};

}  // namespace

void SpriteManger::SetChoicesProvider(SpriteChoicesProvider provider) {
    SpriteLibrary::GetInstance().provider = std::move(provider);
}

// Loads ahead what the first screens would otherwise load on request; interface pieces and avatars
// still wait for their first use. From an empty cache, face 2 and language 1 load
// "MultiThemeSprite", "LittleCards_France", "1_fr" and "CardTexture_France", four tables.
void SpriteManger::Init() {
    SpriteLibrary& library = SpriteLibrary::GetInstance();
    const SpriteChoices choices = library.Choices();
    library.Table(kThemeTable);
    library.Table(LittleCardTableName(choices.cardFaceIndex));
    library.LoadLanguage(choices.language);
    library.Table(CardFaceTableName(choices.cardFaceIndex));
}

platform::Sprite SpriteManger::GetThemeSprite(const std::string& name) {
    return SpriteLibrary::GetInstance().Lookup(kThemeTable, name);
}

platform::Sprite SpriteManger::GetLanguageSprite(const std::string& name) {
    SpriteLibrary& library = SpriteLibrary::GetInstance();
    const int language = library.Choices().language;
    // A language change that nobody announced still gets its own pictures rather than the old language's.
    if (language != library.languageLoaded) library.LoadLanguage(language);
    // The number in the sprite name is the language after the range check, so it agrees with the
    // table: a setting of 20 asks for "WIN_0" in "0_en".
    return library.Lookup(library.languageTable, fmt::format("{}_{}", name, language));
}

platform::Sprite SpriteManger::GetGameModeSprite(const std::string& name) {
    const bool coinche = SpriteLibrary::GetInstance().Choices().coinche;
    // The mode suffix goes on before the language number: "logo_hall" in Coinche with language 1
    // becomes "logo_hall_c_1".
    return GetLanguageSprite(name + (coinche ? "_c" : "_b"));
}

platform::Sprite SpriteManger::GetCardFaceSprite(const std::string& name) {
    SpriteLibrary& library = SpriteLibrary::GetInstance();
    return library.Lookup(CardFaceTableName(library.Choices().cardFaceIndex), name);
}

platform::Sprite SpriteManger::GetLittleCardSprite(const std::string& name) {
    SpriteLibrary& library = SpriteLibrary::GetInstance();
    return library.Lookup(LittleCardTableName(library.Choices().cardFaceIndex), name);
}

platform::Sprite SpriteManger::GetCardBackSprite() {
    // Any index other than 1 gives the plain back. Both backs are in the theme table, so no
    // further table is loaded.
    const bool christmas = SpriteLibrary::GetInstance().Choices().cardBackIndex == 1;
    return GetThemeSprite(christmas ? "Back_Christmas" : "Back_Normal");
}

platform::Sprite SpriteManger::GetInterfaceSprite(const std::string& name) {
    return SpriteLibrary::GetInstance().Lookup(kInterfaceTable, name);
}

platform::Sprite SpriteManger::GetAvatarSprite(int index) {
    // Checked before the lookup, so a bad index is logged as such and does not load the avatar
    // table.
    if (index < 0 || index >= kAvatarCount) {
        platform::LogError(fmt::format("SpriteManger: no avatar {} (0 to {})", index, kAvatarCount - 1));
        return {};
    }
    return SpriteLibrary::GetInstance().Lookup(kAvatarTable, fmt::format("HeadIcon{}", index));
}

// Reads the table again even when the language is the same, unlike GetLanguageSprite, which
// reloads only on a difference.
void SpriteManger::UpdateLanguageSprite() {
    SpriteLibrary& library = SpriteLibrary::GetInstance();
    library.LoadLanguage(library.Choices().language);
}

// An unknown value keeps its own number, so 20 gives "20_en"; Choices therefore resets the
// language to 0 before LoadLanguage builds the name.
std::string SpriteManger::LanguageTableName(int language) {
    const bool known = language >= 0 && language < static_cast<int>(kLanguageCodes.size());
    return fmt::format("{}_{}", language, known ? kLanguageCodes[static_cast<std::size_t>(language)] : "en");
}

std::string SpriteManger::CardFaceTableName(int cardFaceIndex) {
    switch (cardFaceIndex) {
        case 1: return "CardTexture_Christmas";
        case 2: return "CardTexture_France";
        default: return "CardTexture_Normal";
    }
}

// Designs 0 and 1 share one set of small cards, so switching between them loads no new small-card
// table.
std::string SpriteManger::LittleCardTableName(int cardFaceIndex) {
    return cardFaceIndex == 2 ? "LittleCards_France" : "LittleCards_Normal";
}

// Includes tables that failed to load, as they are cached empty.
int SpriteManger::LoadedTableCount() { return static_cast<int>(SpriteLibrary::GetInstance().tables.size()); }

}  // namespace themes
