/*
 * Connects input, scene updates and drawing to the main loop as three entries, and starts with
 * default services that a backend can replace. Destroyed objects are freed at the end of the
 * render entry, so their memory lasts through the input and update work of the same frame.
 */
#include "platform/engine/Engine.h"

#include "platform/engine/DestroyedObjects.h"
#include "platform/engine/HeadlessDevice.h"
#include "platform/engine/SilentAudio.h"
#include "platform/engine/render/DrawListBuilder.h"
#include "platform/time/MainLoop.h"

namespace platform {

Engine::Engine()
    : audio(std::make_unique<SilentAudio>()),
      device(std::make_unique<HeadlessDevice>()),
      measurer(std::make_unique<EstimatingTextMeasurer>()),
      scene(std::make_unique<Scene>()) {
    // The graveyard and the loop are made first, so they outlive the engine at shutdown.
    DestroyedObjects::GetInstance();
    FrameLoop& loop = MainLoop();
    loopEntries.push_back(loop.Add(FramePhase::Input, [this](const GameClock& clock) {
        // Cleared before the frame's work, so a request made during input or updates still counts
        // at the next busy check.
        awakeRequested = false;
        input.ProcessFrame(*scene, clock.RealTime());
    }));
    loopEntries.push_back(
        loop.Add(FramePhase::StateMachines, [this](const GameClock& clock) { scene->RunFrameUpdates(clock); }));
    loopEntries.push_back(loop.Add(FramePhase::Render, [this](const GameClock&) {
        if (activeRenderer) {
            drawList.Clear();
            DrawListBuilder::Build(*scene, drawList);
            activeRenderer->Render(drawList, scene->Screen());
        }
        // Outside the renderer test, so memory is freed in frames that draw nothing too.
        DestroyedObjects::GetInstance().Flush();
    }));
    // Busy while something asked for frames, or a new component still waits for its Start.
    busyCheck = loop.AddBusyCheck([this] { return awakeRequested || Component::PendingStarts() > 0; });
}

Engine::~Engine() {
    FrameLoop& loop = MainLoop();
    // The entries capture this engine, so they must go before its members do.
    for (int id : loopEntries) loop.Remove(id);
    loop.RemoveBusyCheck(busyCheck);
    // Freed while audio, device and input still exist, since closing the scene runs destroy hooks;
    // the flush then frees what those handed over.
    scene.reset();
    DestroyedObjects::GetInstance().Flush();
}

void Engine::SetAudio(std::unique_ptr<AudioOutput> output) {
    // Null is ignored, so Audio() always has an object to return.
    if (output) audio = std::move(output);
}

void Engine::SetDevice(std::unique_ptr<DeviceServices> services) {
    if (services) device = std::move(services);
}

void Engine::SetMeasurer(std::unique_ptr<TextMeasurer> textMeasurer) {
    if (textMeasurer) measurer = std::move(textMeasurer);
}

}  // namespace platform
