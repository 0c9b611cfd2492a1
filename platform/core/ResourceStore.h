#pragma once
// Read-only game resources under one root folder, found by the game's resource paths
// ("Localization/Belote/English/", "SpriteTable/Theme"). A path names a file with or without its
// extension, as resource paths in the game's data never carry one.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct NamedText {
    std::string name;  // file name without extension
    std::string text;
};

class ResourceStore {
public:
    explicit ResourceStore(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root; }

    // The file for a resource path: the path itself, else the path with a known extension.
    std::optional<std::filesystem::path> Find(std::string_view resourcePath) const;
    std::optional<std::string> ReadText(std::string_view resourcePath) const;
    // Every text resource (.json, .txt, .xml) directly inside a folder, ordered by file name.
    std::vector<NamedText> ReadAllTexts(std::string_view folder) const;

private:
    std::filesystem::path root;
};

}  // namespace platform
