#pragma once
// Listeners told after every language change. It is the engine's listener list with two differences
// that labels need: a listener removed while the event runs (a label destroyed by an earlier listener)
// is not called any more, and a listener that fails is logged while the rest still run.
#include <functional>
#include <map>
#include <memory>

#include "platform/core/Listeners.h"

namespace shell {

class ChangeLanguageEvent {
public:
    using Listener = std::function<void()>;
    using Token = int;

    Token Add(Listener listener);
    void Remove(Token token);
    int Count() const { return static_cast<int>(listeners.Count()); }
    void Raise() const { listeners.Invoke(); }

private:
    platform::Listeners<> listeners;
    // Cleared on removal; the call already queued in a running Raise sees it and stays silent.
    std::map<Token, std::shared_ptr<bool>> subscribed;
};

}  // namespace shell
