#include "platform/engine/components/FadeGroup.h"

#include "platform/engine/Element.h"

namespace platform {

bool FadeGroup::AllowsInteraction(const Element& element) {
    for (const Element* e = &element; e; e = e->Parent())
        for (std::size_t i = 0; i < e->ComponentCount(); ++i)
            if (auto* group = dynamic_cast<const FadeGroup*>(e->ComponentAt(i)))
                if (group->IsActiveAndEnabled() && !group->Interactable()) return false;
    return true;
}

}  // namespace platform
