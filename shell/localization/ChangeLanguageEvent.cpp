/*
 * Pairs each listener with a shared flag held both by its wrapper and by the token map, so that
 * Remove can silence a call a running Raise has yet to make. The map and the engine's list are
 * kept in step under the same token.
 */
#include "shell/localization/ChangeLanguageEvent.h"

#include <fmt/format.h>

#include <exception>

#include "platform/core/Log.h"

namespace shell {

ChangeLanguageEvent::Token ChangeLanguageEvent::Add(Listener listener) {
    auto live = std::make_shared<bool>(true);
    const Token token = listeners.AddListener([live, listener = std::move(listener)] {
        if (!*live) return;
        try {
            listener();
        } catch (const std::exception& error) {
            platform::LogError(fmt::format("ChangeLanguageEvent listener failed: {}", error.what()));
        }
    });
    subscribed.emplace(token, std::move(live));
    return token;
}

void ChangeLanguageEvent::Remove(Token token) {
    // An unknown or already removed token is ignored, so removing twice does nothing.
    auto it = subscribed.find(token);
    if (it == subscribed.end()) return;
    *it->second = false;
    subscribed.erase(it);
    listeners.RemoveListener(token);
}

}  // namespace shell
