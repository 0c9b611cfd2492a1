#include "platform/sdl/SdlTextureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// A JPEG (the table cloths) has no alpha; a palette picture is opaque when no entry is see-through.
bool IsOpaque(const SDL_Surface* surface) {
    if (SDL_HasColorKey(const_cast<SDL_Surface*>(surface))) return false;
    if (const SDL_Palette* palette = surface->format->palette) {
        for (int i = 0; i < palette->ncolors; ++i)
            if (palette->colors[i].a != 255) return false;
        return true;
    }
    return !SDL_ISPIXELFORMAT_ALPHA(surface->format->format);
}

}  // namespace

SdlTextureCache::~SdlTextureCache() {
    Clear();
}

void SdlTextureCache::Clear() {
    for (auto& [path, entry] : entries)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    entries.clear();
}

const SdlTextureCache::Entry& SdlTextureCache::Get(std::string_view resourcePath) {
    if (auto it = entries.find(resourcePath); it != entries.end()) return it->second;
    Entry entry;
    const auto file = Resources().Find(resourcePath);
    if (!file) {
        LogWarning(fmt::format("Picture \"{}\" not found; drawing nothing in its place", resourcePath));
    } else if (SDL_Surface* surface = IMG_Load(file->string().c_str())) {
        entry.texture = SDL_CreateTextureFromSurface(renderer, surface);
        entry.width = surface->w;
        entry.height = surface->h;
        entry.opaque = IsOpaque(surface);
        SDL_FreeSurface(surface);
        if (!entry.texture)
            LogError(fmt::format("Picture \"{}\" cannot become a texture: {}", resourcePath, SDL_GetError()));
        else
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    } else {
        LogError(fmt::format("Picture \"{}\" cannot be read: {}", resourcePath, IMG_GetError()));
    }
    return entries.emplace(std::string(resourcePath), entry).first->second;
}

}  // namespace platform
