#pragma once
// Everything one frame draws, back to front.
#include <string_view>
#include <vector>

#include "platform/engine/render/DrawCommand.h"

namespace platform {

struct DrawList {
    std::vector<DrawCommand> commands;

    void Clear() { commands.clear(); }
    // The first command drawn for an element of that name, for tests.
    const DrawCommand* FindByName(std::string_view name) const {
        for (const DrawCommand& c : commands)
            if (c.elementName == name) return &c;
        return nullptr;
    }
};

}  // namespace platform
