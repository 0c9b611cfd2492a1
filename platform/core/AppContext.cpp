#include "platform/core/AppContext.h"

#include <unistd.h>

#include <cstdlib>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"

namespace platform {
namespace {

// A plain pointer: the context ends when Shutdown or Reset says so, never in the middle of static
// destruction at exit, when the logger and other statics may already be gone.
AppContext*& Slot() {
    static AppContext* context = nullptr;
    return context;
}

std::filesystem::path DefaultResourceRoot() {
    if (const char* env = std::getenv("BELOTE_RESOURCES"); env && *env) return env;
    return "resources";
}

}  // namespace

AppContext& AppContext::Current() {
    auto& slot = Slot();
    if (!slot) slot = new AppContext();
    return *slot;
}

void AppContext::Reset() {
    Shutdown();
    Slot() = new AppContext();
}

void AppContext::Shutdown() {
    auto& slot = Slot();
    if (!slot) return;
    slot->DestroySingletons();  // while the context is still current: destructors may look things up
    delete slot;
    slot = nullptr;
}

AppContext::AppContext()
    : preferences(std::make_unique<MemoryPreferenceStore>()),
      resources(std::make_unique<ResourceStore>(DefaultResourceRoot())) {}

const std::filesystem::path& AppContext::DataFolder() const {
    if (dataFolder.empty()) {
        std::error_code ec;
        static int made = 0;
        temporaryDataFolder =
            std::filesystem::temp_directory_path(ec) / fmt::format("belote-data-{}-{}", ::getpid(), ++made);
        std::filesystem::create_directories(temporaryDataFolder, ec);
        dataFolder = temporaryDataFolder;
    }
    return dataFolder;
}

AppContext::~AppContext() {
    DestroySingletons();
    preferences.reset();  // a database in the temporary folder closes before the folder goes
    std::error_code ec;
    if (!temporaryDataFolder.empty()) std::filesystem::remove_all(temporaryDataFolder, ec);
}

void AppContext::DestroySingletons() {
    // A destructor may touch another singleton and so register it anew: drain until empty.
    while (!singletons.empty()) {
        auto destroy = std::move(singletons.back());
        singletons.pop_back();
        destroy();
    }
}

void AppContext::SetPreferences(std::unique_ptr<PreferenceStore> store) {
    if (store) preferences = std::move(store);
}

void AppContext::SetResourceRoot(const std::filesystem::path& root) {
    resources = std::make_unique<ResourceStore>(root);
}

void AppContext::SetDataFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) LogError(fmt::format("Cannot create data folder {}: {}", folder.string(), ec.message()));
    dataFolder = folder;
}

void EndWithCurrentApp(std::function<void()> destroy) { AppContext::Current().AddSingleton(std::move(destroy)); }

}  // namespace platform
