/*
 * Turns the asset table into name and path records in their stored order. Reading the resource is
 * kept apart from parsing, so ParseAssetPathText works on any text and uses the source only in log
 * lines. A damaged document gives an empty list, a damaged record costs only itself.
 */
#include "shell/ui/JsonParseManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "shell/ui/SystemDefine.h"

namespace ui {

std::vector<AssetNameAndPath> JsonParseManager::ParseAssetPath() const {
    const std::string source = SystemDefine::AssetPathConfiguration;
    auto text = platform::Resources().ReadText(source);
    if (!text) {
        platform::LogError(source + "不存在！！！！！！");
        return {};
    }
    return ParseAssetPathText(*text, source);
}

std::vector<AssetNameAndPath> JsonParseManager::ParseAssetPathText(const std::string& text, const std::string& source) {
    std::vector<AssetNameAndPath> records;
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        platform::LogError(fmt::format("{}: not valid JSON", source));
        return records;
    }
    // On a value that is not an object, find returns end(), so searching before the is_object test
    // is allowed.
    const auto list = json.find("AssetPathConfiguration");
    if (!json.is_object() || list == json.end() || !list->is_array()) {
        platform::LogError(fmt::format("{}: no \"AssetPathConfiguration\" array", source));
        return records;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& entry = (*list)[i];
        const auto name = entry.find("AssetName");
        const auto path = entry.find("AssetPath");
        // The end() tests must come before the type tests, since an end iterator may not be
        // dereferenced. An entry such as 5 fails at is_object.
        if (!entry.is_object() || name == entry.end() || path == entry.end() || !name->is_string() ||
            !path->is_string()) {
            platform::LogError(fmt::format("{}: record {} lacks a text AssetName or AssetPath", source, i));
            continue;
        }
        // Repeated names are kept, leaving the choice between them to the caller.
        records.push_back({name->get<std::string>(), path->get<std::string>()});
    }
    return records;
}

}  // namespace ui
