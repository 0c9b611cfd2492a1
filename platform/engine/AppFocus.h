#pragma once
// The app coming to the front (true) or going behind another (false), as the backend learns it.
#include "platform/core/Listeners.h"

namespace platform {

Listeners<bool>& AppFocusChanged();
// Whether the listeners exist (the app context ends them with the other singletons).
bool AppFocusListenersExist();

}  // namespace platform
