/*
 * Answers whether the controls at an element may react by walking from it up to the root and
 * stopping at the first active, enabled fade group that is not interactable.
 */
#include "platform/engine/components/FadeGroup.h"

#include "platform/engine/Element.h"

namespace platform {

bool FadeGroup::AllowsInteraction(const Element& element) {
    for (const Element* e = &element; e; e = e->Parent())
        for (std::size_t i = 0; i < e->ComponentCount(); ++i)
            if (const Component* c = e->ComponentAt(i); c->Builtin() == BuiltinKind::FadeGroup) {
                const auto* group = static_cast<const FadeGroup*>(c);
                if (group->IsActiveAndEnabled() && !group->Interactable()) return false;
            }
    return true;
}

}  // namespace platform
