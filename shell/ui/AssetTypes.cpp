/*
 * Reads a resource as text and turns it into the requested kind of asset. The three loaders share
 * ReadResource and stop at the first failure with no value. A template's tree sits behind a shared
 * pointer, so copies of the asset use the same tree.
 */
#include "shell/ui/AssetTypes.h"

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/core/ResourceStore.h"
#include "platform/engine/templates/TemplateLoader.h"

namespace ui {
namespace {

std::optional<std::string> ReadResource(const std::string& path) {
    // An empty path counts as missing without asking the resource store.
    std::optional<std::string> text = path.empty() ? std::nullopt : platform::Resources().ReadText(path);
    if (!text) platform::LogWarning("Asset \"" + path + "\" is missing");
    return text;
}

}  // namespace

std::optional<TextAsset> AssetLoad<TextAsset>::From(const std::string& path) {
    std::optional<std::string> text = ReadResource(path);
    if (!text) return std::nullopt;
    return TextAsset{path, std::move(*text)};
}

std::optional<JsonAsset> AssetLoad<JsonAsset>::From(const std::string& path) {
    std::optional<std::string> text = ReadResource(path);
    if (!text) return std::nullopt;
    // The last argument turns exceptions off; broken text then gives a discarded value, which has
    // to be caught before it is stored.
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) {
        platform::LogWarning("Asset \"" + path + "\" is not valid JSON");
        return std::nullopt;
    }
    return JsonAsset{path, std::move(parsed)};
}

std::optional<TemplateAsset> AssetLoad<TemplateAsset>::From(const std::string& path) {
    std::optional<std::string> text = ReadResource(path);
    if (!text) return std::nullopt;
    // Parse logs where broken JSON broke.
    std::shared_ptr<const nlohmann::json> tree = platform::TemplateLoader::Parse(*text, path);
    if (!tree) return std::nullopt;
    // Text such as [] or 5 is valid JSON and gets past Parse, but an element needs an object at
    // the root.
    if (!tree->is_object()) {
        platform::LogWarning("Asset \"" + path + "\" is not a template: its root is not an element");
        return std::nullopt;
    }
    return TemplateAsset{path, std::move(tree)};
}

platform::Element* TemplateAsset::Instantiate(platform::Element& parent) const {
    // From never returns an asset without a tree, but a default-made TemplateAsset has none.
    if (!tree) return nullptr;
    return platform::TemplateLoader::InstantiateJson(*tree, path, parent);
}

}  // namespace ui
