#pragma once
// Pool of elements made from templates by asset name. A recycled object waits inactive in its name's
// list and is handed out again by the next spawn of that name.
#include <any>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/core/Singleton.h"
#include "platform/engine/Element.h"

namespace ui {

class ObjectPool : public platform::Singleton<ObjectPool> {
public:
    // Get an object, then run its PoolObject's Init (with no parameters for the first and third forms).
    platform::Element* SpawnObject(const std::string& name);
    platform::Element* SpawnObject(const std::string& name, const std::any& parameters);
    platform::Element* SpawnObject(const std::string& name, platform::Element* parent);
    // Get an object only, without the Init call: modules are made this way.
    platform::Element* SpawnObject(const std::string& name, platform::Element* parent, const std::any& parameters);

    void RecycleObject(platform::Element* object);

    // Inactive objects waiting under this name.
    std::size_t PooledCount(const std::string& name) const;

private:
    struct Pooled {
        platform::Element* element;
        platform::LifeWatch life;
    };
    platform::Element* GetObject(const std::string& name, platform::Element* parent);
    static void RunInit(platform::Element* object, const std::any& parameters);

    std::map<std::string, std::vector<Pooled>> pool;
};

}  // namespace ui
