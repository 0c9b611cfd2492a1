#pragma once
// Listeners told after every language change. A listener may remove itself (or another) while the
// event runs; removed listeners are not called any more.
#include <functional>
#include <vector>

namespace shell {

class ChangeLanguageEvent {
public:
    using Listener = std::function<void()>;
    using Token = int;

    Token Add(Listener listener);
    void Remove(Token token);
    int Count() const { return static_cast<int>(listeners.size()); }
    // Runs every listener; a listener that fails is logged and the rest still run.
    void Raise();

private:
    struct Entry {
        Token token;
        Listener listener;
    };
    std::vector<Entry> listeners;
    Token nextToken = 1;
};

}  // namespace shell
