#pragma once
// What the picture library needs to know of the player's choices. The app hands in a function that reads
// them from the settings and the language service, so this layer depends on neither.
#include <functional>

namespace themes {

struct SpriteChoices {
    int cardFaceIndex = 0;  // 0 English, 1 Christmas, 2 French
    int cardBackIndex = 0;  // 0 plain, 1 Christmas
    bool coinche = false;   // the game mode: Coinche, else Belote
    int language = 0;       // LanguageType value, 0..12
};

using SpriteChoicesProvider = std::function<SpriteChoices()>;

}  // namespace themes
