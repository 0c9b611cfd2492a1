#include "shell/localization/ChangeLanguageEvent.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace shell {

ChangeLanguageEvent::Token ChangeLanguageEvent::Add(Listener listener) {
    const Token token = nextToken++;
    listeners.push_back({token, std::move(listener)});
    return token;
}

void ChangeLanguageEvent::Remove(Token token) {
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(), [&](const Entry& e) { return e.token == token; }),
                    listeners.end());
}

void ChangeLanguageEvent::Raise() {
    std::vector<Token> tokens;
    for (const Entry& entry : listeners) tokens.push_back(entry.token);
    for (Token token : tokens) {
        auto it = std::find_if(listeners.begin(), listeners.end(), [&](const Entry& e) { return e.token == token; });
        if (it == listeners.end()) continue;
        Listener listener = it->listener;  // the listener may remove itself while it runs
        try {
            listener();
        } catch (const std::exception& error) {
            platform::LogError(fmt::format("ChangeLanguageEvent listener failed: {}", error.what()));
        }
    }
}

}  // namespace shell
