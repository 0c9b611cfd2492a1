#pragma once
// Opens one named screen over the hall as soon as the hall is up (--open), so that side screens can
// be looked at and pictured without a finger to reach them.
#include <string>

#include "platform/engine/Component.h"

namespace app {

class ScreenOpener : public platform::Component {
public:
    explicit ScreenOpener(std::string moduleName) : moduleName(std::move(moduleName)) {}
    std::string_view KindName() const override { return "ScreenOpener"; }

protected:
    void Awake() override { ReceiveUpdates(true); }
    void Update(const platform::GameClock& clock) override;

private:
    std::string moduleName;
};

}  // namespace app
