#pragma once
// The engine of one run: the scene, input, audio and device, joined to the main frame loop. Input is
// delivered in the input phase, components update in the state-machine phase, and the render phase
// draws through whichever renderer the backend set, then frees what was destroyed during the frame.
#include <memory>

#include "platform/core/Singleton.h"
#include "platform/engine/AudioOutput.h"
#include "platform/engine/DeviceServices.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TextMeasurer.h"
#include "platform/engine/input/InputSystem.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/Renderer.h"

namespace platform {

class Engine : public Singleton<Engine> {
public:
    Engine();
    ~Engine();

    Scene& GetScene() { return *scene; }
    InputSystem& GetInput() { return input; }

    AudioOutput& Audio() { return *audio; }
    void SetAudio(std::unique_ptr<AudioOutput> output);
    DeviceServices& Device() { return *device; }
    void SetDevice(std::unique_ptr<DeviceServices> services);
    TextMeasurer& Measurer() { return *measurer; }
    void SetMeasurer(std::unique_ptr<TextMeasurer> textMeasurer);

    // Not owned; the backend keeps it alive while set. None: frames are not drawn.
    void SetRenderer(Renderer* renderer) { activeRenderer = renderer; }
    const DrawList& LastDrawList() const { return drawList; }

    // A component animating on its own (a sliding switch, a gliding scroll) asks for the next frame,
    // so the window loop does not sleep under it.
    void KeepAwake() { awakeRequested = true; }

private:
    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<DeviceServices> device;
    std::unique_ptr<TextMeasurer> measurer;
    std::unique_ptr<Scene> scene;
    InputSystem input;
    Renderer* activeRenderer = nullptr;
    DrawList drawList;
    bool awakeRequested = false;
    std::vector<int> loopEntries;
    int busyCheck = 0;
};

// Shorthands used by the game's screens.
inline Scene& CurrentScene() {
    return Engine::GetInstance().GetScene();
}
inline InputSystem& Input() {
    return Engine::GetInstance().GetInput();
}
inline AudioOutput& Audio() {
    return Engine::GetInstance().Audio();
}
inline DeviceServices& Device() {
    return Engine::GetInstance().Device();
}
inline void KeepFramesComing() {
    if (Engine::HasInstance()) Engine::GetInstance().KeepAwake();
}

}  // namespace platform
