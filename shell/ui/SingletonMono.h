#pragma once
// Scene singleton for components that must exist once (the view controller, the animation managers).
// GetInstance() finds the one component of its type in the scene, or makes an element
// "(singleton) <type>" to hold a new one. A later second component destroys its own element. Once the
// instance has been destroyed (shutdown), GetInstance() answers null with a warning and makes none.
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/engine/Component.h"
#include "platform/engine/Element.h"

namespace ui {

// Per-type state, owned by the app context so a fresh context forgets every instance.
template <class T>
struct SingletonMonoState : platform::Singleton<SingletonMonoState<T>> {
    T* instance = nullptr;
    bool applicationIsQuitting = false;
};

// The roots a search walks (the scene's manager root and its layers), and where new singletons live.
std::vector<platform::Element*> SingletonSearchRoots();
platform::Element* SingletonHome();

template <class T>
class SingletonMono : public platform::Component {
public:
    static T* GetInstance() {
        auto& state = SingletonMonoState<T>::GetInstance();
        if (state.applicationIsQuitting) {
            platform::LogWarning("[Singleton] Instance '" + std::string(T::TypeName) +
                                 "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        if (state.instance) return state.instance;
        std::vector<T*> found;
        for (platform::Element* root : SingletonSearchRoots()) root->GetComponentsInChildren<T>(found, true);
        if (found.size() > 1)
            platform::LogError(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening "
                "the scene might fix it.");
        if (!found.empty()) {
            state.instance = found.front();
            return state.instance;
        }
        platform::Element* home = SingletonHome();
        if (!home) return nullptr;
        platform::Element* holder = home->CreateChild("(singleton) " + std::string(T::TypeName));
        holder->AddComponent<T>();  // its Awake claims the instance
        return state.instance;
    }

    static bool HasInstance() { return SingletonMonoState<T>::GetInstance().instance != nullptr; }

protected:
    // Runs once, on the first instance only.
    virtual void Init() {}

    void Awake() override {
        auto& state = SingletonMonoState<T>::GetInstance();
        if (state.instance && state.instance != this) {
            GetElement().Destroy();
            return;
        }
        state.instance = static_cast<T*>(this);
        Init();
    }

    void OnDestroy() override {
        auto& state = SingletonMonoState<T>::GetInstance();
        if (state.instance == this) {
            state.instance = nullptr;
            state.applicationIsQuitting = true;
        }
    }
};

}  // namespace ui
