#pragma once
// Components of pooled objects. A PoolObject recycles itself a while after it was spawned (tips,
// bubbles); a ModuleObject is placed where it is asked to be and stays.
#include <any>

#include "platform/engine/Component.h"

namespace ui {

class PoolObject : public platform::Component {
public:
    std::string_view KindName() const override { return "PoolObject"; }

    // Called by the pool's spawn with the caller's parameters.
    virtual void Init(const std::any& parameters);
    // Called when the object goes back into the pool.
    virtual void Dispose() {}

    float recycleDelayTime = 3;
};

class ModuleObject : public PoolObject {
public:
    std::string_view KindName() const override { return "ModuleObject"; }
    // The parameter is the 2D anchored position to place the object at.
    void Init(const std::any& parameters) override;
};

}  // namespace ui
