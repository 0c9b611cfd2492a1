#pragma once
// Maps asset names to resource paths through the table "Configurations/AssetPathConfiguration", and
// makes elements from the templates those paths name.
#include <map>
#include <string>

#include "platform/core/Singleton.h"
#include "platform/engine/Element.h"

namespace ui {

class AssetManager : public platform::Singleton<AssetManager> {
public:
    // The path of a named asset; empty when the table has no such name. Fills the table on first use.
    std::string GetAssetPathByName(const std::string& name);

    // Makes the named asset's template into elements under parent; null (and "<name>不存在！！！！！！"
    // logged) when the asset is unknown or cannot be loaded.
    platform::Element* InstantiateAsset(const std::string& name, platform::Element& parent);

    const std::map<std::string, std::string>& AssetPaths();

private:
    void Fill();
    bool filled = false;
    std::map<std::string, std::string> assetPathDictionary;
};

}  // namespace ui
