// Any bytes as the preference database: opening never crashes or hangs, a damaged file is set aside,
// and the store the game gets keeps what is written to it.
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/core/SqlitePreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (platform::SetConsoleLogging(false), true);
    (void)quiet;
    const std::filesystem::path file = platform::DataFolder() / "prefs.sqlite";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    bool database = false;
    {
        auto store = platform::SqlitePreferenceStore::Open(file, 50);
        if (!store) std::abort();
        database = dynamic_cast<platform::SqlitePreferenceStore*>(store.get()) != nullptr;
        (void)store->GetInt("currentFirstMoveIndex_Key_0");
        (void)store->GetString("aiHead");
        (void)store->HasKey("Language_Quarvel");
        if (!store->SetInt("Language_Quarvel", 3) || !store->SetString("aiHead", "1;2;3")) std::abort();
        store->DeleteKey("currentFirstMoveIndex_Key_0");
        if (store->GetInt("Language_Quarvel") != 3 || store->GetString("aiHead") != "1;2;3") std::abort();
    }
    if (database) {
        auto again = platform::SqlitePreferenceStore::Open(file, 50);
        if (!dynamic_cast<platform::SqlitePreferenceStore*>(again.get())) std::abort();
        if (again->GetInt("Language_Quarvel") != 3 || again->GetString("aiHead") != "1;2;3") std::abort();
    }
    // Nothing of the app may outlive this input: the next one starts from a fresh context.
    platform::AppContext::Reset();
    return 0;
}
