#pragma once
// Plain singleton: GetInstance() makes the one instance with T's default constructor on first use and
// answers it ever after. The instance belongs to the AppContext, so AppContext::Reset() ends it.
#include <functional>

namespace platform {

// Hands the instance's ending to the current app context (AppContext.cpp), so a header that only
// declares a singleton does not pull in the whole context.
void EndWithCurrentApp(std::function<void()> destroy);

template <class T>
class Singleton {
public:
    static T& GetInstance() {
        if (!instance) {
            instance = new T();
            EndWithCurrentApp([] {
                T* ending = instance;
                instance = nullptr;
                delete ending;
            });
        }
        return *instance;
    }
    static bool HasInstance() { return instance != nullptr; }

protected:
    Singleton() = default;

private:
    // A plain pointer, not an owning static: the app context ends the instance, and an owning static
    // could be torn down at exit before the context and then be freed twice.
    static inline T* instance = nullptr;
};

}  // namespace platform
