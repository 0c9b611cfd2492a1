#include "platform/core/DurableStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

void CommitToDurableStorage() {
#ifdef __EMSCRIPTEN__
    // The page's script owns the browser storage (it mounted it); it runs one copy at a time.
    EM_ASM({
        if (Module.beloteCommitStorage) Module.beloteCommitStorage();
    });
#endif
}

}  // namespace platform
