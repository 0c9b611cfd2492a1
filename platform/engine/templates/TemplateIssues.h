#pragma once
// Where a template problem is, for log lines: the asset, the element path inside the template and the
// component kind being read.
#include <string>
#include <string_view>

namespace platform {

struct TemplateWhere {
    std::string asset;
    std::string elementPath;
    std::string kind;  // empty while reading the element itself

    std::string Describe() const;
    // Logs "Template "<asset>", element "<path>"[, <kind>]: <problem>" as an error.
    void Report(std::string_view problem) const;
};

}  // namespace platform
