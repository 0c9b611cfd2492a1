#pragma once
// State of one template being made into elements. Readers that refer to other elements of the
// template (a button's target graphic, a toggle's check mark) defer that until the whole tree exists.
#include <functional>
#include <vector>

#include "platform/engine/templates/TemplateIssues.h"

namespace platform {

struct TemplateBuild {
    // Elements one template may make; a frame over more is no longer bounded.
    static constexpr int kMaxElements = 4000;

    std::string asset;
    std::vector<std::function<void()>> afterBuild;
    int elements = 1;  // the root
    bool elementsCapped = false;

    void Later(std::function<void()> step) { afterBuild.push_back(std::move(step)); }
};

}  // namespace platform
