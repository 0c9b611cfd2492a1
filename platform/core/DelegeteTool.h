#pragma once
// Listener-list helper: tells whether a list already holds a listener, and says so in the log.
#include <algorithm>
#include <vector>

#include "platform/core/Delegate.h"
#include "platform/core/Log.h"

namespace platform {

class DelegeteTool {
public:
    template <class Signature>
    static bool DelegateContainsMethod(const std::vector<Delegate<Signature>>& list,
                                       const Delegate<Signature>& listener) {
        if (std::find(list.begin(), list.end(), listener) == list.end()) return false;
        LogWarning("委托中包含该方法...");
        return true;
    }
};

}  // namespace platform
