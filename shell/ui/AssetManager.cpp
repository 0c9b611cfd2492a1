/*
 * Resolves asset names to resource paths through a map filled on the first lookup, and builds
 * elements from the templates found there.
 */
#include "shell/ui/AssetManager.h"

#include "platform/core/Log.h"
#include "platform/engine/templates/TemplateLoader.h"
#include "shell/ui/JsonParseManager.h"

namespace ui {

void AssetManager::Fill() {
    // Set before reading, so a missing or empty table is not read again at every lookup.
    filled = true;
    for (const AssetNameAndPath& record : JsonParseManager::GetInstance().ParseAssetPath())
        assetPathDictionary.emplace(record.AssetName, record.AssetPath);  // the first record of a name wins
}

const std::map<std::string, std::string>& AssetManager::AssetPaths() {
    if (!filled) Fill();
    return assetPathDictionary;
}

// An empty string stands for an unknown name; a record with an empty path looks the same to
// callers.
std::string AssetManager::GetAssetPathByName(const std::string& name) {
    const auto& paths = AssetPaths();
    auto it = paths.find(name);
    return it == paths.end() ? std::string() : it->second;
}

void AssetManager::ReportUnknownName(const std::string& name) {
    platform::LogWarning("Asset \"" + name + "\" is not in the asset table");
}

platform::Element* AssetManager::InstantiateAsset(const std::string& name, platform::Element& parent) {
    const std::string path = GetAssetPathByName(name);
    auto& loader = platform::TemplateLoader::GetInstance();
    if (path.empty() || !loader.Exists(path)) {
        platform::LogError(name + "不存在！！！！！！");
        return nullptr;
    }
    platform::Element* made = loader.Instantiate(path, parent);
    // A template can exist and still fail to become elements, so the null result is logged here as
    // well.
    if (!made) platform::LogError(name + "不存在！！！！！！");
    return made;
}

}  // namespace ui
