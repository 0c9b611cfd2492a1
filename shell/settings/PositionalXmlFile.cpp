/*
 * Reads and writes a small XML file whose values are identified by their position under the root,
 * not by element name. Read fetches a bounded amount of text and hands it to ParseText, which
 * returns one entry per layout element plus a damage reason. Save edits the existing document in
 * place where it can and falls back to Rewrite, which builds a new one from the layout. Both end
 * in an atomic write of the whole document and return its result.
 */
#include "shell/settings/PositionalXmlFile.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include "platform/core/AtomicFile.h"
#include "platform/core/FileRead.h"
#include "platform/core/Log.h"

namespace shell {
namespace {

// pugixml may deliver the output in several pieces, so each call appends.
struct StringWriter final : pugi::xml_writer {
    std::string text;
    void write(const void* data, std::size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
};

std::string ToText(const pugi::xml_document& document) {
    StringWriter writer;
    document.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    return std::move(writer.text);
}

// Version "1.0", encoding "UTF-8" and nothing else, whatever the file had.
void EnsureDeclaration(pugi::xml_document& document) {
    // A declaration must be the first node of the document, so only the first child is examined
    // and a new one is prepended.
    pugi::xml_node declaration = document.first_child();
    if (declaration.type() != pugi::node_declaration)
        declaration = document.prepend_child(pugi::node_declaration);
    while (declaration.first_attribute()) declaration.remove_attribute(declaration.first_attribute());
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
}

// Counts elements only, so that comments or loose text between them cannot shift the positions.
std::vector<pugi::xml_node> ElementChildren(pugi::xml_node root) {
    std::vector<pugi::xml_node> children;
    for (pugi::xml_node child : root.children())
        if (child.type() == pugi::node_element) children.push_back(child);
    return children;
}

}  // namespace

PositionalXmlFile::PositionalXmlFile(std::filesystem::path path, PositionalXmlLayout layout)
    : path(std::move(path)), layout(std::move(layout)) {}

// With the error_code overload a failed lookup answers false instead of throwing.
bool PositionalXmlFile::Exists() const {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

PositionalXmlRead PositionalXmlFile::ParseText(const std::string& text, const PositionalXmlLayout& layout,
                                               bool truncated) {
    PositionalXmlRead read;
    read.exists = true;
    read.texts.assign(layout.elements.size(), std::nullopt);

    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    // The root is looked up even after a parse error, because pugixml keeps the nodes it built
    // before it stopped.
    pugi::xml_node root = document.child(layout.root.c_str());
    if (!root) {
        read.damage = parsed ? fmt::format("no root element {}", layout.root)
                             : fmt::format("not XML ({} at byte {})", parsed.description(), parsed.offset);
        return read;
    }
    std::vector<pugi::xml_node> children = ElementChildren(root);
    if (!parsed) {
        // The parser stopped inside the document: the last child it reached may be cut short.
        read.damage = fmt::format("not XML ({} at byte {})", parsed.description(), parsed.offset);
        if (!children.empty()) children.pop_back();
    } else if (truncated) {
        read.damage = "file too large";
    }
    // Children beyond the layout are ignored and do not count as damage. An empty element gives an
    // empty string, while a missing one leaves its entry without a value.
    for (std::size_t i = 0; i < children.size() && i < read.texts.size(); ++i)
        read.texts[i] = children[i].text().get();
    // An earlier damage reason is kept; only an otherwise sound document reports a shortage, such
    // as "3 of 5 elements".
    if (!read.Damaged() && children.size() < layout.elements.size())
        read.damage = fmt::format("{} of {} elements", children.size(), layout.elements.size());
    return read;
}

PositionalXmlRead PositionalXmlFile::Read() const {
    platform::FileReadResult file = platform::ReadFileBounded(path, kMaxBytes);
    switch (file.status) {
        // A missing file is not damage: exists stays false and the reason empty, with one empty
        // entry per position so callers can index texts as usual.
        case platform::FileReadStatus::Missing: {
            PositionalXmlRead read;
            read.texts.assign(layout.elements.size(), std::nullopt);
            return read;
        }
        case platform::FileReadStatus::Read:
            return ParseText(file.text, layout);
        case platform::FileReadStatus::TooLarge:
            // The flag marks the result as damaged even if the part that was read happens to
            // parse.
            return ParseText(file.text, layout, true);
        case platform::FileReadStatus::NotRegular:
        case platform::FileReadStatus::Failed:
            break;
    }
    PositionalXmlRead read;
    read.texts.assign(layout.elements.size(), std::nullopt);
    // The file is reported as existing but damaged, which sets this case apart from a missing
    // file.
    read.exists = true;
    read.damage = "cannot read the file: " + file.problem;
    return read;
}

bool PositionalXmlFile::Save(const std::vector<std::string>& texts) const {
    const platform::FileReadResult existing = platform::ReadFileBounded(path, kMaxBytes);
    if (!existing.Ok()) return Rewrite(texts);
    pugi::xml_document document;
    // The default flags drop the declaration; parse_declaration keeps it as a node for
    // EnsureDeclaration to reset.
    if (!document.load_buffer(existing.text.data(), existing.text.size(), pugi::parse_default | pugi::parse_declaration,
                              pugi::encoding_utf8))
        return Rewrite(texts);
    const std::vector<pugi::xml_node> children = ElementChildren(document.child(layout.root.c_str()));
    // With fewer children than texts some values would have no place. A missing root yields no
    // children and so lands here too.
    if (children.size() < texts.size()) return Rewrite(texts);
    for (std::size_t i = 0; i < texts.size(); ++i) children[i].text().set(texts[i].c_str());
    EnsureDeclaration(document);
    return platform::WriteFileAtomically(path, ToText(document));
}

bool PositionalXmlFile::Rewrite(const std::vector<std::string>& texts) const {
    pugi::xml_document document;
    EnsureDeclaration(document);
    pugi::xml_node root = document.append_child(layout.root.c_str());
    // Every layout element is written even when texts is shorter, with empty text for the rest, so
    // a later read finds the full number of children.
    for (std::size_t i = 0; i < layout.elements.size(); ++i)
        root.append_child(layout.elements[i].c_str()).text().set(i < texts.size() ? texts[i].c_str() : "");
    return platform::WriteFileAtomically(path, ToText(document));
}

}  // namespace shell
