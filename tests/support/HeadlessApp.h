#pragma once
// Fixture base for tests that run frames: a fresh app context with the headless backend in front of
// it. Tests that use it link belote_headless.
#include <memory>

#include "platform/headless/HeadlessBackend.h"
#include "tests/support/FreshApp.h"

namespace testing_support {

class HeadlessApp : public FreshApp {
protected:
    void SetUp() override {
        FreshApp::SetUp();
        backend = std::make_unique<platform::HeadlessBackend>(windowWidth, windowHeight);
    }
    void TearDown() override {
        backend.reset();  // the engine goes before the context it lives in
        FreshApp::TearDown();
    }

    int windowWidth = 1920;
    int windowHeight = 1080;
    std::unique_ptr<platform::HeadlessBackend> backend;
};

}  // namespace testing_support
