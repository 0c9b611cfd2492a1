#pragma once
// Maps asset names to resource paths through the table "Configurations/AssetPathConfiguration", and
// makes elements from the templates those paths name.
#include <map>
#include <optional>
#include <string>

#include "platform/core/Singleton.h"
#include "platform/engine/Element.h"
#include "shell/ui/AssetTypes.h"

namespace ui {

class AssetManager : public platform::Singleton<AssetManager> {
public:
    // The path of a named asset; empty when the table has no such name. Fills the table on first use.
    std::string GetAssetPathByName(const std::string& name);

    // Makes the named asset's template into elements under parent; null (and "<name>不存在！！！！！！"
    // logged) when the asset is unknown or cannot be loaded.
    platform::Element* InstantiateAsset(const std::string& name, platform::Element& parent);

    // The named asset loaded as T (TextAsset, JsonAsset, TemplateAsset); nothing, with a log line,
    // when the table has no such name or the resource is missing or unreadable as T.
    template <class T>
    std::optional<T> GetAssetByName(const std::string& name) {
        const std::string path = GetAssetPathByName(name);
        if (path.empty()) {
            ReportUnknownName(name);
            return std::nullopt;
        }
        return AssetLoad<T>::From(path);
    }
    // The resource at a path loaded as T; nothing, with a log line, when there is none.
    template <class T>
    std::optional<T> GetAssetByPath(const std::string& path) {
        return AssetLoad<T>::From(path);
    }

    const std::map<std::string, std::string>& AssetPaths();

private:
    static void ReportUnknownName(const std::string& name);
    void Fill();
    bool filled = false;
    std::map<std::string, std::string> assetPathDictionary;
};

}  // namespace ui
