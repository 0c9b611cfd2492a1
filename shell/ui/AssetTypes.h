#pragma once
// What a game asset can be loaded as through AssetManager::GetAssetByName<T> / GetAssetByPath<T>:
// a plain text (rule texts, name lists), a parsed JSON document (tables, configuration), or a screen
// template ready to be made into elements.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace platform {
class Element;
}

namespace ui {

struct TextAsset {
    std::string path;
    std::string text;
};

struct JsonAsset {
    std::string path;
    nlohmann::json json;
};

struct TemplateAsset {
    std::string path;
    std::shared_ptr<const nlohmann::json> tree;

    // The template's elements under parent, drawn last; null (logged) when its tree is not an element.
    platform::Element* Instantiate(platform::Element& parent) const;
};

// How one kind is read from a resource path; nothing (with a log line) when it is missing or broken.
template <class T>
struct AssetLoad;

template <>
struct AssetLoad<TextAsset> {
    static std::optional<TextAsset> From(const std::string& path);
};

template <>
struct AssetLoad<JsonAsset> {
    static std::optional<JsonAsset> From(const std::string& path);
};

template <>
struct AssetLoad<TemplateAsset> {
    static std::optional<TemplateAsset> From(const std::string& path);
};

}  // namespace ui
