/*
 * Passes a new theme index to the registered callbacks through one shared listener list; the
 * caller of Add must keep the id, as Remove finds the listener by it.
 */
#include "shell/themes/ThemeChangeEvent.h"

#include <fmt/format.h>

#include "platform/core/Listeners.h"
#include "platform/core/Singleton.h"

namespace themes {
namespace {

struct ThemeListeners : platform::Singleton<ThemeListeners> {
    platform::Listeners<int> listeners;
};

}  // namespace

int ThemeChangeEvent::Add(Listener listener) {
    return ThemeListeners::GetInstance().listeners.AddListener(std::move(listener));
}

// A listener that captures a screen must be removed before that screen is destroyed.
void ThemeChangeEvent::Remove(int id) {
    ThemeListeners::GetInstance().listeners.RemoveListener(id);
}

void ThemeChangeEvent::Raise(int themeIndex) {
    ThemeListeners::GetInstance().listeners.Invoke(themeIndex);
}

std::string ThemeBackgroundName(int themeIndex) {
    return fmt::format("BGImage{0}", themeIndex);
}

}  // namespace themes
