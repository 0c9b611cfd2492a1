#pragma once
// Base of everything attached to an element: images, texts, buttons, and the game's own parts (screen
// modules, widgets, card objects). Hooks run in this order:
//   Awake      once, when added to an element that is active in the hierarchy, or on its first activation
//   OnEnable   each time it becomes active and enabled
//   Start      once, before its first frame update
//   Update     every frame while active and enabled, if the component asked for updates
//   OnDisable  each time it stops being active and enabled
//   OnDestroy  once, when it or its element is destroyed
#include <string_view>

#include "platform/core/Lifetime.h"
#include "platform/time/GameClock.h"

namespace platform {

class Element;

// The engine's own kinds that the per-frame walks (drawing, touching, fading) look for; knowing them
// without a dynamic_cast keeps a frame of a full table cheap.
enum class BuiltinKind : unsigned char { Other, Image, RawImage, Text, FadeGroup, ScrollArea, ParticleEmitter };

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Element& GetElement() const { return *element; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    // Enabled and on an element active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed; }
    LifeWatch Watch() const { return lifetime.Watch(); }

    // Running components whose Start has not run yet; while any wait, the loop must not sleep.
    static int PendingStarts() { return pendingStarts; }

    BuiltinKind Builtin() const { return builtin; }
    // Image, raw image or text.
    bool IsGraphic() const {
        return builtin == BuiltinKind::Image || builtin == BuiltinKind::RawImage || builtin == BuiltinKind::Text;
    }

    // The kind as templates and logs name it.
    virtual std::string_view KindName() const { return "Component"; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(const GameClock&) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Set once by the engine's own kinds in their constructors.
    void SetBuiltin(BuiltinKind kind) { builtin = kind; }

    // Components that do per-frame work opt in, so the frame walk skips the rest.
    void ReceiveUpdates(bool receive);

private:
    friend class Element;

    void Attach(Element& owner);
    void BecameActive();
    void BecameInactive();
    void RunDestroy();
    void RunFrame(const GameClock& clock);
    void SetAwaitingStart(bool awaiting);
    // Keeps the element tree's count of components the frame walk must visit in step with the flags.
    void RefreshFrameNeed();

    Element* element = nullptr;
    Lifetime lifetime;
    bool enabled = true;
    bool awoken = false;
    bool running = false;  // OnEnable ran without a matching OnDisable
    bool started = false;
    bool destroyed = false;
    bool receivesUpdates = false;
    bool awaitingStart = false;
    bool needsFrame = false;  // running, and waiting for Start or receiving updates
    BuiltinKind builtin = BuiltinKind::Other;
    static inline int pendingStarts = 0;
};

}  // namespace platform
