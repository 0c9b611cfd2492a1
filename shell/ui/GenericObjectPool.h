#pragma once
// Generic pools for the interface's mesh effects: a stack of released objects and a count of all made.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Log.h"

namespace ui::pooling {

template <class T>
class ObjectPool {
public:
    using Callback = std::function<void(T&)>;

    explicit ObjectPool(Callback onGet = nullptr, Callback onRelease = nullptr)
        : onGet(std::move(onGet)), onRelease(std::move(onRelease)) {}

    // Pops a released object or makes a new one; the pool keeps ownership of everything it made.
    T& Get() {
        T* item;
        if (inactive.empty()) {
            made.push_back(std::make_unique<T>());
            item = made.back().get();
        } else {
            item = inactive.back();
            inactive.pop_back();
        }
        if (onGet) onGet(*item);
        return *item;
    }

    void Release(T& item) {
        if (!inactive.empty() && inactive.back() == &item) {
            platform::LogError("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (onRelease) onRelease(item);
        inactive.push_back(&item);
    }

    int countAll() const { return static_cast<int>(made.size()); }
    int countInactive() const { return static_cast<int>(inactive.size()); }
    int countActive() const { return countAll() - countInactive(); }

private:
    Callback onGet;
    Callback onRelease;
    std::vector<std::unique_ptr<T>> made;
    std::vector<T*> inactive;
};

// Pooled lists; a released list comes back empty.
template <class T>
class ListPool {
public:
    static std::vector<T>& Get() { return Pool().Get(); }
    static void Release(std::vector<T>& list) { Pool().Release(list); }

private:
    static ObjectPool<std::vector<T>>& Pool() {
        static ObjectPool<std::vector<T>> pool(nullptr, [](std::vector<T>& list) { list.clear(); });
        return pool;
    }
};

}  // namespace ui::pooling
