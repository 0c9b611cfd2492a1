#pragma once
// The game's small XML files: a declaration, one root and a fixed list of children whose texts are
// read and overwritten by position. A damaged file (truncated, not XML, too few children, absurdly
// large) is read for whatever whole children it still has; the caller fills the rest with defaults
// and rewrites the file whole.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace shell {

struct PositionalXmlLayout {
    std::string root;                   // "StatsInfoData"
    std::vector<std::string> elements;  // names written when the file is made, in position order
};

struct PositionalXmlRead {
    bool exists = false;
    // Why the file cannot be trusted whole; empty for a sound file.
    std::string damage;
    // One entry per position: the child's text, or nothing when that child is missing or unreadable.
    std::vector<std::optional<std::string>> texts;

    bool Damaged() const { return !damage.empty(); }
};

class PositionalXmlFile {
public:
    // Larger files are read only up to this size (and so count as truncated).
    static constexpr std::size_t kMaxBytes = 256 * 1024;

    PositionalXmlFile(std::filesystem::path path, PositionalXmlLayout layout);

    const std::filesystem::path& Path() const { return path; }
    const PositionalXmlLayout& Layout() const { return layout; }
    bool Exists() const;

    PositionalXmlRead Read() const;

    // Replaces the texts of the existing file's first children, keeping its element names; a file that
    // is missing or cannot be trusted whole is rewritten from scratch instead. Atomic.
    bool Save(const std::vector<std::string>& texts) const;
    // Writes a new document with the layout's names. Atomic.
    bool Rewrite(const std::vector<std::string>& texts) const;

    // Parses a document held in memory, for Read and the fuzzers.
    static PositionalXmlRead ParseText(const std::string& text, const PositionalXmlLayout& layout,
                                       bool truncated = false);

private:
    std::filesystem::path path;
    PositionalXmlLayout layout;
};

}  // namespace shell
