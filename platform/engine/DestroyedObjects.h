#pragma once
// Destroyed elements and components wait here until the end of the frame, so a handler that destroys
// its own element (or one the caller is still walking) never leaves a dangling pointer behind.
#include <memory>
#include <vector>

#include "platform/core/Singleton.h"
#include "platform/engine/Component.h"

namespace platform {

class Element;

class DestroyedObjects : public Singleton<DestroyedObjects> {
public:
    ~DestroyedObjects();
    void Keep(std::unique_ptr<Element> element);
    void Keep(std::unique_ptr<Component> component);
    // Frees everything kept so far; called at the end of every frame.
    void Flush();
    bool Empty() const { return elements.empty() && components.empty(); }

private:
    std::vector<std::unique_ptr<Element>> elements;
    std::vector<std::unique_ptr<Component>> components;
};

}  // namespace platform
