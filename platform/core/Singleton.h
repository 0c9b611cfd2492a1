#pragma once
// Plain singleton: GetInstance() makes the one instance with T's default constructor on first use and
// answers it ever after. The instance belongs to the AppContext, so AppContext::Reset() ends it.
#include <memory>

#include "platform/core/AppContext.h"

namespace platform {

template <class T>
class Singleton {
public:
    static T& GetInstance() {
        auto& slot = Slot();
        if (!slot) {
            slot = std::make_unique<T>();
            AppContext::Current().AddSingleton([] { Slot().reset(); });
        }
        return *slot;
    }
    static bool HasInstance() { return Slot() != nullptr; }

protected:
    Singleton() = default;

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

}  // namespace platform
