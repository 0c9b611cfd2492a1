#include "platform/engine/DestroyedObjects.h"

#include "platform/engine/Element.h"

namespace platform {

DestroyedObjects::~DestroyedObjects() {
    Flush();
}

void DestroyedObjects::Keep(std::unique_ptr<Element> element) {
    elements.push_back(std::move(element));
}

void DestroyedObjects::Keep(std::unique_ptr<Component> component) {
    components.push_back(std::move(component));
}

void DestroyedObjects::Flush() {
    // Freeing may run destructors that destroy more; swap out until nothing is left.
    while (!Empty()) {
        auto oldElements = std::move(elements);
        auto oldComponents = std::move(components);
        elements.clear();
        components.clear();
    }
}

}  // namespace platform
