#pragma once
// The game's picture library. It loads the sprite tables under "SpriteTable/" when they are first needed
// and answers pictures by name: theme pictures, pictures that carry words (one table per language, named
// "{0}_{1}" as in "2_ar"), mode pictures, card faces of the chosen design, the small trick-history cards,
// the card back, and the screens' own pieces and avatars.
//
// A name that no table holds logs an error naming the name and the table, and gives an empty sprite,
// which the element tree draws as nothing.
#include <string>

#include "platform/engine/Sprite.h"
#include "shell/themes/SpriteChoices.h"

namespace themes {

class SpriteManger {
public:
    static constexpr const char* kThemeTable = "MultiThemeSprite";
    static constexpr const char* kInterfaceTable = "CommonUI";
    static constexpr const char* kAvatarTable = "HeadIcon";
    static constexpr int kAvatarCount = 16;

    // Until the app installs one, the choices are the first-start defaults (design 0, back 0, Belote, English).
    static void SetChoicesProvider(SpriteChoicesProvider provider);

    // Start-up: the theme table, the small cards and the faces of the current design, the current language.
    static void Init();

    static platform::Sprite GetThemeSprite(const std::string& name);
    // name + "_" + the current language value, from that language's table ("WIN" -> "WIN_2" in Arabic).
    static platform::Sprite GetLanguageSprite(const std::string& name);
    // name + "_c" in Coinche, name + "_b" in Belote, then as GetLanguageSprite ("logo_hall" -> "logo_hall_b_0").
    static platform::Sprite GetGameModeSprite(const std::string& name);
    // By the card's name ("s14"), from the current design's table.
    static platform::Sprite GetCardFaceSprite(const std::string& name);
    static platform::Sprite GetLittleCardSprite(const std::string& name);
    static platform::Sprite GetCardBackSprite();
    // Panels, buttons, bubbles, ties, the hand highlight pieces ("Panel", "Tie0", "CardBackLight_Left").
    static platform::Sprite GetInterfaceSprite(const std::string& name);
    // Avatar 0..15 ("HeadIcon{0}"); indices below 9 are men, 9 and above women.
    static platform::Sprite GetAvatarSprite(int index);

    // Reloads the language table for the current language (after a language change).
    static void UpdateLanguageSprite();

    // "{0}_{1}": the language value and its two-letter code; values outside 0..12 use the English code.
    static std::string LanguageTableName(int language);
    static std::string CardFaceTableName(int cardFaceIndex);
    static std::string LittleCardTableName(int cardFaceIndex);

    // How many tables are loaded now (start-up cost checks and tests).
    static int LoadedTableCount();
};

}  // namespace themes
