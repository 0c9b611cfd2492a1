#pragma once
// The app's table state and seats, for tests that look at them while a driver plays.
#include "rules/GameController.h"
#include "rules/PlayerController.h"

namespace flow_test {

inline rules::GameController& Table() {
    return rules::GameController::GetInstance();
}
inline rules::PlayerInfo& Seat(int seat) {
    return *rules::PlayerController::GetInstance().GetPlayer(seat);
}

}  // namespace flow_test
