/*
 * Schedules a pooled element's return to the ObjectPool, or, for a ModuleObject, only positions
 * it.
 */
#include "shell/ui/PoolObject.h"

#include "platform/engine/Element.h"
#include "platform/time/DelayManager.h"
#include "shell/ui/ObjectPool.h"

namespace ui {

void PoolObject::Init(const std::any&) {
    platform::Element* element = &GetElement();
    platform::DelayManager::GetInstance().DelayCallBack(
        recycleDelayTime, [element] { ObjectPool::GetInstance().RecycleObject(element); }, {element->Watch()});
}

// The base Init is not called, so no recycle timer starts. Parameters that are empty or not a Vec2
// leave the position unchanged.
void ModuleObject::Init(const std::any& parameters) {
    if (const auto* position = std::any_cast<platform::Vec2>(&parameters)) GetElement().SetAnchoredPosition(*position);
}

}  // namespace ui
