#pragma once
// Parses the game's JSON resources that the framework itself reads.
#include <string>
#include <vector>

#include "platform/core/Singleton.h"

namespace ui {

struct AssetNameAndPath {
    std::string AssetName;
    std::string AssetPath;
};

class JsonParseManager : public platform::Singleton<JsonParseManager> {
public:
    // The records of "Configurations/AssetPathConfiguration", in order. A missing or malformed table
    // logs an error and gives the records that could be read (none for broken JSON).
    std::vector<AssetNameAndPath> ParseAssetPath() const;
    // The same, from a JSON text; `source` names it in error messages.
    static std::vector<AssetNameAndPath> ParseAssetPathText(const std::string& text, const std::string& source);
};

}  // namespace ui
