#pragma once
// The one place that owns the app-wide services and every singleton, so a test can throw the whole
// app state away and start fresh (AppContext::Reset) with nothing leaking between tests.
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/PreferenceStore.h"
#include "platform/core/RandomSource.h"
#include "platform/core/ResourceStore.h"

namespace platform {

class AppContext {
public:
    static AppContext& Current();
    // Destroys every singleton (newest first) and every service, then starts from the defaults:
    // an in-memory preference store, seed 0x5eed5eed, resources from $BELOTE_RESOURCES (or ./resources)
    // and a private temporary data folder.
    static void Reset();
    // Ends every singleton and service without making a new context; the app calls it before exit.
    static void Shutdown();

    PreferenceStore& Preferences() { return *preferences; }
    void SetPreferences(std::unique_ptr<PreferenceStore> store);

    RandomSource& Random() { return random; }

    const ResourceStore& Resources() const { return *resources; }
    void SetResourceRoot(const std::filesystem::path& root);

    // The persistent folder for the game's own files; created when set. Until one is set, a private
    // temporary folder, made when first asked for and removed with the context.
    const std::filesystem::path& DataFolder() const;
    void SetDataFolder(const std::filesystem::path& folder);

    // Singletons register their destruction here when first made.
    void AddSingleton(std::function<void()> destroy) { singletons.push_back(std::move(destroy)); }

    ~AppContext();

private:
    AppContext();
    void DestroySingletons();

    std::unique_ptr<PreferenceStore> preferences;
    RandomSource random;
    std::unique_ptr<ResourceStore> resources;
    mutable std::filesystem::path dataFolder;
    mutable std::filesystem::path temporaryDataFolder;  // removed with the context
    std::vector<std::function<void()>> singletons;
};

// Shorthands used all over the game.
inline PreferenceStore& Preferences() { return AppContext::Current().Preferences(); }
inline RandomSource& GameRandom() { return AppContext::Current().Random(); }
inline const ResourceStore& Resources() { return AppContext::Current().Resources(); }
inline const std::filesystem::path& DataFolder() { return AppContext::Current().DataFolder(); }

}  // namespace platform
