#include "platform/sdl/FontFiles.h"

#include <SDL_ttf.h>

#include <map>
#include <optional>
#include <string>

#include "platform/core/AppContext.h"
#include "platform/core/FileRead.h"

namespace platform {
namespace {

// Each file read once, never freed: every font opened from it reads it until that font is closed, and
// fonts are closed as late as the engine goes. Keyed by file, so another resource folder (the tests')
// reads its own.
const std::string* Bytes(FontFace face) {
    static auto* read = new std::map<std::string, std::string, std::less<>>();
    const auto file = Resources().Find(FontResourcePath(face));
    if (!file) return nullptr;
    const std::string key = file->string();
    if (auto it = read->find(key); it != read->end()) return &it->second;
    std::optional<std::string> bytes = ReadWholeFile(*file);
    if (!bytes) return nullptr;
    return &read->emplace(key, std::move(*bytes)).first->second;
}

}  // namespace

const char* FontResourcePath(FontFace face) {
    static const char* paths[] = {"Fonts/DejaVuSans", "Fonts/DejaVuSans-Bold", "Fonts/NotoSansArabic-Regular",
                                  "Fonts/NotoSansArabic-Bold"};
    return paths[static_cast<int>(face)];
}

TTF_Font* OpenFontFace(FontFace face, int pixelSize) {
    const std::string* bytes = Bytes(face);
    if (!bytes) {
        SDL_SetError("not among the resources, or unreadable");
        return nullptr;
    }
    SDL_RWops* memory = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    return memory ? TTF_OpenFontRW(memory, 1, pixelSize) : nullptr;
}

}  // namespace platform
