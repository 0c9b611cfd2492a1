/*
 * Hands out elements by name, reusing a waiting one before the asset manager is asked to
 * instantiate another. The spawn forms all go through GetObject, and those that initialise then
 * pass the result to RunInit; RecycleObject files an element back under its current name. Each
 * waiting entry keeps a life watch beside the raw pointer, so an element destroyed in the meantime
 * is recognised and dropped.
 */
#include "shell/ui/ObjectPool.h"

#include "platform/core/Log.h"
#include "shell/ui/AssetManager.h"
#include "shell/ui/PoolObject.h"
#include "shell/ui/SingletonMono.h"

namespace ui {

platform::Element* ObjectPool::SpawnObject(const std::string& name) {
    platform::Element* object = GetObject(name, nullptr);
    RunInit(object, {});
    return object;
}

platform::Element* ObjectPool::SpawnObject(const std::string& name, const std::any& parameters) {
    platform::Element* object = GetObject(name, nullptr);
    RunInit(object, parameters);
    return object;
}

platform::Element* ObjectPool::SpawnObject(const std::string& name, platform::Element* parent) {
    platform::Element* object = GetObject(name, parent);
    RunInit(object, {});
    return object;
}

platform::Element* ObjectPool::SpawnObject(const std::string& name, platform::Element* parent, const std::any&) {
    return GetObject(name, parent);
}

void ObjectPool::RunInit(platform::Element* object, const std::any& parameters) {
    if (!object) return;
    if (auto* pooled = object->GetComponent<PoolObject>()) pooled->Init(parameters);
}

// The oldest waiting element goes first: if A and then B were recycled, the next spawn returns A.
// The parent counts only when a new element is made; without one the singleton home is used.
platform::Element* ObjectPool::GetObject(const std::string& name, platform::Element* parent) {
    auto it = pool.find(name);
    if (it != pool.end()) {
        auto& list = it->second;
        while (!list.empty()) {
            Pooled first = list.front();
            list.erase(list.begin());
            if (platform::Expired(first.life)) continue;  // destroyed while it waited
            first.element->SetActive(true);
            return first.element;
        }
    }
    platform::Element* home = parent ? parent : SingletonHome();
    if (!home) return nullptr;
    platform::Element* made = AssetManager::GetInstance().InstantiateAsset(name, *home);
    if (!made) return nullptr;  // the asset manager logged "<name>不存在！！！！！！"
    // RecycleObject picks the list by the element's name, so that name has to equal the key used
    // for the lookup above.
    made->SetName(name);
    return made;
}

void ObjectPool::RecycleObject(platform::Element* object) {
    if (!object || object->IsDestroyed()) return;
    object->SetActive(false);
    if (auto* pooled = object->GetComponent<PoolObject>()) pooled->Dispose();
    auto& list = pool[object->Name()];
    for (const Pooled& p : list)
        if (p.element == object) return;  // already waiting: recycling twice must not hand it out twice
    list.push_back({object, object->Watch()});
}

std::size_t ObjectPool::PooledCount(const std::string& name) const {
    auto it = pool.find(name);
    return it == pool.end() ? 0 : it->second.size();
}

}  // namespace ui
