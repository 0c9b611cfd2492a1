/*
 * Turns a position in a template into one error line, with the component kind added only while one
 * is being read.
 */
#include "platform/engine/templates/TemplateIssues.h"

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace platform {

std::string TemplateWhere::Describe() const {
    std::string where = fmt::format("Template \"{}\", element \"{}\"", asset, elementPath);
    if (!kind.empty()) where += ", " + kind;
    return where;
}

void TemplateWhere::Report(std::string_view problem) const {
    LogError(fmt::format("{}: {}", Describe(), problem));
}

}  // namespace platform
