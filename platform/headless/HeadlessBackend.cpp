/*
 * Drives the engine with no window. The constructor installs a device, a silent audio output and a
 * counting renderer into the shared Engine. The pointer and key methods only queue input, so the
 * gestures built from them step a frame after each press, move and release. Gestures by name first
 * find the element in the scene's layers and raycast at its centre, and go on only if nothing else
 * is hit there.
 */
#include "platform/headless/HeadlessBackend.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/input/Raycaster.h"
#include "platform/time/MainLoop.h"

namespace platform {

// The engine takes ownership of the device and the audio, so the raw pointers are taken before the
// moves and are good only while the engine keeps those objects. The renderer stays a member and is
// merely lent by address.
HeadlessBackend::HeadlessBackend(int windowWidth, int windowHeight) {
    Engine& engine = Engine::GetInstance();
    auto ownDevice = std::make_unique<HeadlessDevice>();
    device = ownDevice.get();
    device->MutableFacts().screenWidth = windowWidth;
    device->MutableFacts().screenHeight = windowHeight;
    engine.SetDevice(std::move(ownDevice));
    auto ownAudio = std::make_unique<SilentAudio>();
    audio = ownAudio.get();
    engine.SetAudio(std::move(ownAudio));
    engine.SetRenderer(&renderer);
    SetWindowSize(windowWidth, windowHeight);
}

// The engine still points at our renderer member, so it must let go before that member dies.
HeadlessBackend::~HeadlessBackend() {
    if (Engine::HasInstance()) Engine::GetInstance().SetRenderer(nullptr);
}

void HeadlessBackend::Step(double realSeconds) {
    MainLoop().Step(realSeconds);
}

void HeadlessBackend::StepFrames(int frames, double realSeconds) {
    for (int i = 0; i < frames; ++i) Step(realSeconds);
}

// The renderer member outlives the switch, so its frame count carries on when drawing comes back.
void HeadlessBackend::SetDrawing(bool on) {
    Engine::GetInstance().SetRenderer(on ? &renderer : nullptr);
}

// The static empty list gives the returned reference something to refer to when there is no
// engine.
const DrawList& HeadlessBackend::LastDrawList() const {
    static const DrawList none;
    return Engine::HasInstance() ? Engine::GetInstance().LastDrawList() : none;
}

void HeadlessBackend::SetWindowSize(int width, int height) {
    CurrentScene().Screen().SetWindowSize(width, height);
}

void HeadlessBackend::PointerDown(Vec2 p, int id) {
    Input().Queue({PointerInput::Phase::Down, id, p});
}
void HeadlessBackend::PointerMove(Vec2 p, int id) {
    Input().Queue({PointerInput::Phase::Move, id, p});
}
void HeadlessBackend::PointerUp(Vec2 p, int id) {
    Input().Queue({PointerInput::Phase::Up, id, p});
}
// The id -1 is also the default of the press, move and release methods, so hovering and a default
// press belong to the same pointer.
void HeadlessBackend::MouseHover(Vec2 p) {
    Input().Queue({PointerInput::Phase::Hover, -1, p});
}
void HeadlessBackend::BackKey() {
    Input().QueueBackKey();
}
void HeadlessBackend::TypeText(std::string utf8) {
    Input().QueueText(std::move(utf8));
}

Vec2 HeadlessBackend::CanvasToWindow(Vec2 canvasPoint) const {
    return CurrentScene().Screen().CanvasToWindow(canvasPoint);
}

// The point is converted once, so the release lands on the pressed pixel even if the first frame
// changes the canvas scale.
void HeadlessBackend::TapCanvas(Vec2 canvasPoint) {
    const Vec2 p = CanvasToWindow(canvasPoint);
    PointerDown(p);
    Step();
    PointerUp(p);
    Step();
}

void HeadlessBackend::TapElement(const Element& element) {
    TapCanvas(element.LocalToWorld(element.Rect().Center()));
}

void HeadlessBackend::DragCanvas(Vec2 from, Vec2 to, int steps) {
    PointerDown(CanvasToWindow(from));
    Step();
    for (int i = 1; i <= steps; ++i) {
        // Step i lies i/steps of the way: from x 100 to x 500 in 8 steps, the first move is at 150
        // and the last at 500. The cast avoids integer division, which would give 0 until the last
        // step.
        PointerMove(CanvasToWindow(from + (to - from) * (static_cast<float>(i) / steps)));
        Step();
    }
    PointerUp(CanvasToWindow(to));
    Step();
}

}  // namespace platform

namespace platform {
namespace {

// Depth first, last child first. An element that matches wins over its own descendants, and an
// inactive one hides its whole subtree from the search.
Element* FindActive(Element& e, std::string_view name) {
    if (!e.ActiveInHierarchy()) return nullptr;
    if (e.Name() == name) return &e;
    for (std::size_t i = e.ChildCount(); i-- > 0;)
        if (Element* found = FindActive(*e.Child(i), name)) return found;
    return nullptr;
}

}  // namespace

Element* HeadlessBackend::FindNamed(std::string_view name) {
    const auto layers = CurrentScene().Layers();
    for (std::size_t i = layers.size(); i-- > 0;)
        if (Element* found = FindActive(*layers[i], name)) return found;
    return nullptr;
}

Element* HeadlessBackend::Touchable(std::string_view name) {
    Element* e = FindNamed(name);
    if (!e) {
        LogWarning(fmt::format("Cannot touch \"{}\": no such element is showing", name));
        return nullptr;
    }
    const Vec2 centre = e->LocalToWorld(e->Rect().Center());
    Element* hit = Raycaster::Raycast(CurrentScene(), centre);
    // A hit on a descendant counts too, such as a label lying on the button that was asked for.
    // Hitting nothing fails like hitting a stranger.
    if (hit != e && !(hit && hit->IsDescendantOf(*e))) {
        LogWarning(fmt::format("Cannot touch \"{}\": {} is in the way", name,
                               hit ? hit->Path() : std::string("nothing touchable")));
        return nullptr;
    }
    return e;
}

bool HeadlessBackend::TapNamed(std::string_view name) {
    Element* e = Touchable(name);
    if (!e) return false;
    TapElement(*e);
    return true;
}

bool HeadlessBackend::DragNamed(std::string_view name, Vec2 canvasTarget, int steps) {
    Element* e = Touchable(name);
    if (!e) return false;
    DragCanvas(e->LocalToWorld(e->Rect().Center()), canvasTarget, steps);
    return true;
}

}  // namespace platform
