#pragma once
// State of one template being made into elements. Readers that refer to other elements of the
// template (a button's target graphic, a toggle's check mark) defer that until the whole tree exists.
#include <functional>
#include <vector>

#include "platform/engine/templates/TemplateIssues.h"

namespace platform {

struct TemplateBuild {
    std::string asset;
    std::vector<std::function<void()>> afterBuild;

    void Later(std::function<void()> step) { afterBuild.push_back(std::move(step)); }
};

}  // namespace platform
