#pragma once
// Plain singleton: GetInstance() makes the one instance with T's default constructor on first use and
// answers it ever after. The instance belongs to the AppContext, so AppContext::Reset() ends it.
#include "platform/core/AppContext.h"

namespace platform {

template <class T>
class Singleton {
public:
    static T& GetInstance() {
        if (!instance) {
            instance = new T();
            AppContext::Current().AddSingleton([] {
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
