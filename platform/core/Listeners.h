#pragma once
// A list of callbacks, as buttons and toggles keep them. A listener may add or remove listeners
// (itself included) while the list is being invoked; those changes count from the next call.
#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class Listeners {
public:
    using Callback = std::function<void(Args...)>;

    int AddListener(Callback callback) {
        const int id = nextId++;
        entries.push_back({id, std::move(callback)});
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { entries.clear(); }
    bool Empty() const { return entries.empty(); }
    std::size_t Count() const { return entries.size(); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = entries;
        for (const Entry& e : snapshot) e.callback(args...);
    }

private:
    struct Entry {
        int id;
        Callback callback;
    };
    std::vector<Entry> entries;
    int nextId = 1;
};

}  // namespace platform
