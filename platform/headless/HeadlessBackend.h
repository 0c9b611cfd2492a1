#pragma once
// Runs the engine without a window: the caller steps frames with a chosen frame time and feeds
// pointer and key input as a window would, so tests and simulated games go through the real input
// path. Positions are window pixels (upper left origin) unless the name says canvas.
#include <string_view>

#include "platform/engine/Element.h"
#include "platform/engine/HeadlessDevice.h"
#include "platform/engine/SilentAudio.h"
#include "platform/headless/RecordingRenderer.h"

namespace platform {

class HeadlessBackend {
public:
    static constexpr double DefaultFrameSeconds = 1.0 / 60;

    explicit HeadlessBackend(int windowWidth = 1920, int windowHeight = 1080);
    ~HeadlessBackend();
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    void Step(double realSeconds = DefaultFrameSeconds);
    void StepFrames(int frames, double realSeconds = DefaultFrameSeconds);
    // Steps until the condition holds or maxSeconds of real time passed; answers whether it held.
    template <class Predicate>
    bool StepUntil(Predicate done, double maxSeconds, double realSeconds = DefaultFrameSeconds) {
        for (double t = 0; t < maxSeconds; t += realSeconds) {
            if (done()) return true;
            Step(realSeconds);
        }
        return done();
    }

    void SetWindowSize(int width, int height);
    // Off, frames build no draw list: a simulated game that nobody looks at runs faster.
    void SetDrawing(bool on);

    void PointerDown(Vec2 windowPixel, int pointerId = -1);
    void PointerMove(Vec2 windowPixel, int pointerId = -1);
    void PointerUp(Vec2 windowPixel, int pointerId = -1);
    // The mouse moving with no button held.
    void MouseHover(Vec2 windowPixel);
    void BackKey();
    void TypeText(std::string utf8);

    // A quick tap at a canvas point: down, one frame, up, one frame.
    void TapCanvas(Vec2 canvasPoint);
    // A tap on the centre of an element's rectangle as drawn.
    void TapElement(const Element& element);
    // A player's tap on the widget of that name (searched through the layers, front first): true when it
    // was there, shown, and the first thing under the finger (not covered by a dialog, not hidden by a
    // fade group); otherwise it logs why and taps nothing.
    bool TapNamed(std::string_view name);
    // Drags the named widget's centre to a canvas point; the same checks as TapNamed.
    bool DragNamed(std::string_view name, Vec2 canvasTarget, int steps = 8);
    // The frontmost active element of that name, if any.
    static Element* FindNamed(std::string_view name);
    // Presses at from, moves to to in steps (a frame each) and releases there.
    void DragCanvas(Vec2 from, Vec2 to, int steps = 8);

    Vec2 CanvasToWindow(Vec2 canvasPoint) const;
    // What the last frame drew; it refers to the tree's strings, so it is good until the tree changes.
    const DrawList& LastDrawList() const;
    HeadlessDevice& Device() { return *device; }
    SilentAudio& Audio() { return *audio; }

private:
    // The element if a player could touch it now, else nothing (with a log line saying why).
    Element* Touchable(std::string_view name);

    RecordingRenderer renderer;
    HeadlessDevice* device = nullptr;
    SilentAudio* audio = nullptr;
};

}  // namespace platform
