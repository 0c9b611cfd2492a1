/*
 * Holds the focus listeners in a singleton, keyed by an event type that is private to these two
 * functions.
 */
#include "platform/engine/AppFocus.h"

#include "platform/core/Singleton.h"

namespace platform {
namespace {

struct AppFocusEvent {
    Listeners<bool> listeners;
};

}  // namespace

Listeners<bool>& AppFocusChanged() {
    return Singleton<AppFocusEvent>::GetInstance().listeners;
}

bool AppFocusListenersExist() {
    return Singleton<AppFocusEvent>::HasInstance();
}

}  // namespace platform
