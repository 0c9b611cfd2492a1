/*
 * Turns resource paths into files under a root folder and reads their text. Every lookup first
 * passes a check on the path's form, then tries the file system with error codes instead of
 * exceptions, so a missing file or folder gives an empty result. Reading goes through
 * ReadWholeFile, which applies its size limit and logs its own failures.
 */
#include "platform/core/ResourceStore.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "platform/core/FileRead.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// Order is priority: if both Theme.json and Theme.png exist, "Theme" finds the .json.
constexpr std::array<std::string_view, 9> kExtensions = {".json", ".txt", ".xml", ".png", ".jpg",
                                                         ".wav",  ".ogg", ".ttf", ".otf"};
constexpr std::array<std::string_view, 3> kTextExtensions = {".json", ".txt", ".xml"};

// Resource paths come from data (templates, sprite tables): one that is absolute or climbs with ".."
// would read files outside the game's resources.
bool StaysInside(std::string_view resourcePath) {
    const std::filesystem::path path(resourcePath);
    // The root name and root directory are tested separately because appending a path that has
    // either can discard the resources root.
    bool inside = !path.has_root_name() && !path.has_root_directory();
    // Compares whole components, so "a..b" passes, while "a/../b" is refused although it would end
    // up inside.
    for (const auto& part : path)
        if (part == "..") inside = false;
    if (!inside) LogError(fmt::format("Resource path \"{}\" leaves the resources folder; refused", resourcePath));
    return inside;
}

}  // namespace

ResourceStore::ResourceStore(std::filesystem::path root) : root(std::move(root)) {}

std::optional<std::filesystem::path> ResourceStore::Find(std::string_view resourcePath) const {
    if (!StaysInside(resourcePath)) return std::nullopt;
    std::error_code ec;
    const std::filesystem::path exact = root / std::filesystem::path(resourcePath);
    if (std::filesystem::is_regular_file(exact, ec)) return exact;
    for (std::string_view extension : kExtensions) {
        std::filesystem::path candidate = exact;
        // Appends instead of replacing, so "cards.v2" becomes "cards.v2.json".
        candidate += extension;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> ResourceStore::ReadText(std::string_view resourcePath) const {
    if (auto file = Find(resourcePath)) return ReadWholeFile(*file);
    return std::nullopt;
}

std::vector<NamedText> ResourceStore::ReadAllTexts(std::string_view folder) const {
    std::vector<std::filesystem::path> files;
    if (!StaysInside(folder)) return {};
    std::error_code ec;
    // If the folder can't be opened, ec is set and the iterator equals the end, so the loop is
    // skipped.
    for (const auto& entry : std::filesystem::directory_iterator(root / std::filesystem::path(folder), ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const std::string extension = entry.path().extension().string();
        if (std::find(kTextExtensions.begin(), kTextExtensions.end(), extension) != kTextExtensions.end())
            files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    std::vector<NamedText> texts;
    for (const auto& file : files) {
        // A file that can't be read is left out and the rest still load. Only the last extension
        // is dropped, so "a.b.txt" is named "a.b".
        if (auto text = ReadWholeFile(file)) texts.push_back({file.stem().string(), std::move(*text)});
    }
    return texts;
}

}  // namespace platform
