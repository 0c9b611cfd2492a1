/*
 * Builds element trees from JSON templates and attaches them to a parent. Instantiate fetches the
 * parsed document from the cache, or reads and parses it first, then hands it to InstantiateJson,
 * which InstantiateText also uses without caching. There an inactive, detached root is made, Build
 * fills it recursively with placement, components and children, and the steps that readers
 * deferred are run. Only then is the root adopted by the parent and given its active flag, an
 * order that keeps components asleep until the tree is whole. TemplateBuild carries the element
 * count and the deferred steps through the recursion.
 */
#include "platform/engine/templates/TemplateLoader.h"

#include <fmt/format.h>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/engine/Element.h"
#include "platform/engine/templates/ComponentReaders.h"
#include "platform/engine/templates/JsonFields.h"
#include "platform/engine/templates/TemplateBuild.h"

namespace platform {
namespace {

// Line and column (from 1) of a byte offset, as an editor shows them.
std::pair<int, int> LineAndColumn(std::string_view text, std::size_t byte) {
    int line = 1, column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

void ReadPlacement(Element& e, const JsonFields& f) {
    bool stretch = false;
    // Comes first so that the anchors and sizes read below can override what Stretch set.
    if (f.Read("stretch", stretch) && stretch) e.Stretch();
    // Shared by the reads below without leaking from one to the next, since a setter runs only
    // when its own key was read.
    Vec2 v;
    if (f.Read("anchorMin", v)) e.SetAnchorMin(v);
    if (f.Read("anchorMax", v)) e.SetAnchorMax(v);
    if (f.Read("pivot", v)) e.SetPivot(v);
    if (f.Read("anchoredPosition", v)) e.SetAnchoredPosition(v);
    if (f.Read("sizeDelta", v)) e.SetSizeDelta(v);
    float number = 0;
    // Replaces only z and takes x and y as they are by now, so it has to follow the fields that
    // move the element.
    if (f.Read("z", number)) e.SetLocalPosition(Vec3(e.LocalPosition().XY(), number));
    if (f.Read("rotation", number)) e.SetRotation(number);
    // Starts from the present scale because a two-number "scale" keeps the z it finds here.
    Vec3 scale = e.LocalScale();
    if (f.Read("scale", scale)) e.SetLocalScale(scale);
}

// where is taken by value because the kind is written into it for each component; the caller's
// copy, which f reports through, stays without a kind.
void ReadComponents(Element& e, const JsonFields& f, TemplateWhere where, TemplateBuild& build) {
    const nlohmann::json* list = f.Raw("components");
    if (!list) return;
    if (!list->is_array()) {
        f.Complain("components", "should be a list");
        return;
    }
    for (const auto& item : *list) {
        if (!item.is_object() || !item.contains("type") || !item["type"].is_string()) {
            where.Report("a component without a \"type\" text, skipped");
            continue;
        }
        const std::string kind = item["type"].get<std::string>();
        const ComponentReaders::Reader* reader = ComponentReaders::GetInstance().Find(kind);
        if (!reader) {
            where.Report(fmt::format("unknown component kind \"{}\", skipped", kind));
            continue;
        }
        where.kind = kind;
        // Lives for this pass only, and the kind in where is cleared after it. A step left with
        // Later runs once Build has returned, so it must copy what it needs from the fields rather
        // than keep a reference to them.
        JsonFields fields(item, where);
        (*reader)(e, fields, build);
        where.kind.clear();
    }
}

// Builds one element and its children; the element's own "active" is returned for the caller to
// apply once the tree is complete.
void Build(Element& e, const nlohmann::json& node, const TemplateWhere& where, TemplateBuild& build, int depth,
           bool applyActive) {
    JsonFields f(node, where);
    ReadPlacement(e, f);
    std::string tag;
    if (f.Read("tag", tag)) e.SetTag(tag);
    // Components are read before the children are made, so a reader that needs a child has to
    // defer that part with Later.
    ReadComponents(e, f, where, build);

    // The root has depth 0, so an element at depth 64 is still made with its components, but its
    // children are not.
    if (const nlohmann::json* children = f.Raw("children")) {
        if (!children->is_array()) {
            f.Complain("children", "should be a list");
        } else if (depth >= TemplateLoader::MaxDepth) {
            where.Report(
                fmt::format("nested deeper than {} elements; its children are skipped", TemplateLoader::MaxDepth));
        } else {
            int index = 0;
            for (const auto& child : *children) {
                // Counted before any skip, so the number in a log line or a default name is the
                // child's place in the list: after a skipped second child the third is still
                // Element3.
                ++index;
                // The count includes the root, which leaves room for 3999 descendants. The break
                // ends only this list; the lists further up stop at this same test, and
                // elementsCapped keeps them from logging again.
                if (build.elements >= TemplateBuild::kMaxElements) {
                    if (!build.elementsCapped)
                        where.Report(fmt::format("the template makes more than {} elements; the rest are skipped",
                                                 TemplateBuild::kMaxElements));
                    build.elementsCapped = true;
                    break;
                }
                if (!child.is_object()) {
                    where.Report(fmt::format("child {} is not an element object, skipped", index));
                    continue;
                }
                std::string name = fmt::format("Element{}", index);
                if (auto it = child.find("name"); it != child.end()) {
                    if (it->is_string())
                        name = it->get<std::string>();
                    else
                        where.Report(fmt::format("child {} has a \"name\" that is not a text; named {}", index, name));
                }
                Element* made = e.CreateChild(name);
                ++build.elements;
                // Children take their own flag at once: the root above is still inactive, so
                // nothing wakes before the tree is whole.
                TemplateWhere childWhere{where.asset, where.elementPath + "/" + name, {}};
                Build(*made, child, childWhere, build, depth + 1, true);
            }
        }
    }
    // False only for the root, whose flag InstantiateJson applies after adoption.
    if (applyActive) {
        bool active = true;
        if (f.Read("active", active)) e.SetActive(active);
    }
}

}  // namespace

std::shared_ptr<const nlohmann::json> TemplateLoader::Parse(std::string_view jsonText, std::string_view assetName) {
    try {
        return std::make_shared<const nlohmann::json>(nlohmann::json::parse(jsonText));
    } catch (const nlohmann::json::parse_error& error) {
        // The library counts bytes from 1, while LineAndColumn wants an offset from 0; a position
        // of 0 stays 0 instead of wrapping round.
        const std::size_t byte = error.byte > 0 ? error.byte - 1 : 0;
        const auto [line, column] = LineAndColumn(jsonText, byte);
        // The library's text repeats the position after an id; keep only what went wrong.
        std::string_view what = error.what();
        if (const std::size_t column_at = what.find("column "); column_at != std::string_view::npos)
            if (const std::size_t colon = what.find(": ", column_at); colon != std::string_view::npos)
                what.remove_prefix(colon + 2);
        LogError(fmt::format("Template \"{}\": broken JSON at line {}, column {}: {}", assetName, line, column, what));
    } catch (const nlohmann::json::exception& error) {
        LogError(fmt::format("Template \"{}\": broken JSON: {}", assetName, error.what()));
    }
    return nullptr;
}

// Only a successful parse enters the cache, so a missing or broken template is looked up and
// logged again on the next call.
Element* TemplateLoader::Instantiate(std::string_view resourcePath, Element& parent) {
    auto it = cache.find(resourcePath);
    if (it == cache.end()) {
        const std::optional<std::string> text = Resources().ReadText(resourcePath);
        if (!text) {
            LogError(fmt::format("Template \"{}\" not found", resourcePath));
            return nullptr;
        }
        auto parsed = Parse(*text, resourcePath);
        if (!parsed) return nullptr;
        it = cache.emplace(std::string(resourcePath), std::move(parsed)).first;
    }
    // Held here: a component's awake hook may clear the cache while the tree is made.
    const std::shared_ptr<const nlohmann::json> root = it->second;
    return InstantiateJson(*root, resourcePath, parent);
}

// Tells only that the resource is there; a template with broken JSON still exists here and fails
// in Instantiate.
bool TemplateLoader::Exists(std::string_view resourcePath) const {
    return cache.count(resourcePath) > 0 || Resources().Find(resourcePath).has_value();
}

Element* TemplateLoader::InstantiateText(std::string_view jsonText, std::string_view assetName, Element& parent) {
    auto root = Parse(jsonText, assetName);
    return root ? InstantiateJson(*root, assetName, parent) : nullptr;
}

Element* TemplateLoader::InstantiateJson(const nlohmann::json& node, std::string_view assetName, Element& parent) {
    if (!node.is_object()) {
        LogError(fmt::format("Template \"{}\": the top is not an element object; nothing made", assetName));
        return nullptr;
    }
    std::string name = "Template";
    if (auto it = node.find("name"); it != node.end() && it->is_string()) name = it->get<std::string>();

    // Built detached and inactive, so no component wakes before its siblings and children exist.
    auto root = Element::CreateRoot(name);
    root->SetActive(false);
    TemplateBuild build{std::string(assetName), {}};
    Build(*root, node, TemplateWhere{std::string(assetName), name, {}}, build, 0, false);
    // Steps run in the order they were added, with the tree complete but still inactive and
    // without its parent. A step must not call Later, as growing the vector would invalidate this
    // loop.
    for (auto& step : build.afterBuild) step();

    bool active = true;
    if (auto it = node.find("active"); it != node.end()) {
        if (it->is_boolean())
            active = it->get<bool>();
        else
            TemplateWhere{std::string(assetName), name, {}}.Report("\"active\" should be true or false, skipped");
    }
    // Ownership passes to the parent, and the returned pointer is the one to use from here on.
    // Activation follows adoption, so components wake with their parent in place.
    Element* made = parent.Adopt(std::move(root));
    made->SetActive(active);
    return made;
}

}  // namespace platform
