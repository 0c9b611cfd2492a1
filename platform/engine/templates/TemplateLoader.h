#pragma once
// Makes elements from JSON templates under the resources ("UI/TitleModule"). A template is one
// element object:
//
//   { "name": "PlayBtn#", "active": true, "tag": "",
//     "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "stretch": false,
//     "anchoredPosition": [0, -200], "sizeDelta": [420, 120], "z": 0, "rotation": 0, "scale": [1, 1],
//     "components": [ { "type": "Image", "color": "#2E7D32" }, { "type": "Button" } ],
//     "children": [ ... ] }
//
// "stretch": true fills the parent (anchors at its corners) before the other fields apply. Broken
// JSON makes nothing and logs where it broke; an unknown component kind or a field of the wrong type
// is logged with the asset and element path and skipped. Parsed templates are kept, so spawning the
// same one again costs no parsing.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/core/Singleton.h"

namespace platform {

class Element;

class TemplateLoader : public Singleton<TemplateLoader> {
public:
    // Makes the template at the resource path under parent, drawn last; nullptr (and a log line) when
    // it is missing or broken. Components wake once the whole tree exists.
    Element* Instantiate(std::string_view resourcePath, Element& parent);
    bool Exists(std::string_view resourcePath) const;
    void ClearCache() { cache.clear(); }

    // The same from a text; assetName only names it in log lines.
    static Element* InstantiateText(std::string_view jsonText, std::string_view assetName, Element& parent);
    static Element* InstantiateJson(const nlohmann::json& root, std::string_view assetName, Element& parent);
    // Parses, logging "Template "<asset>": broken JSON at line L, column C: ..." on failure.
    static std::shared_ptr<const nlohmann::json> Parse(std::string_view jsonText, std::string_view assetName);

    // Deepest element nesting a template may have; deeper parts are skipped.
    static constexpr int MaxDepth = 64;

private:
    std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> cache;
};

}  // namespace platform
