#include "platform/sdl/SdlScaledCopies.h"

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace platform {

SdlScaledCopies::~SdlScaledCopies() {
    Clear();
}

std::size_t SdlScaledCopies::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>{}(k.texture);
    for (const int part : {k.x, k.y, k.w, k.h, k.width, k.height}) h = h * 1000003u ^ static_cast<std::size_t>(part);
    return h;
}

SDL_Texture* SdlScaledCopies::Get(SDL_Texture* texture, const SDL_Rect& src, int width, int height) {
    if (!texture || width <= 0 || height <= 0) return nullptr;
    Copy& copy = copies[{texture, src.x, src.y, src.w, src.h, width, height}];
    const bool steady = copy.lastAsked != 0 && copy.lastAsked == frame;  // asked for on the frame before too
    copy.lastAsked = frame + 1;
    if (!copy.texture && !copy.failed && steady) {
        copy.texture = Make(texture, src, width, height);
        copy.failed = copy.texture == nullptr;
    }
    return copy.texture;
}

SDL_Texture* SdlScaledCopies::Make(SDL_Texture* source, const SDL_Rect& src, int width, int height) {
    SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy) {
        LogWarning(
            fmt::format("A picture cannot be kept at its drawn size ({}); it is scaled every frame", SDL_GetError()));
        return nullptr;
    }
    // Drawing into the copy changes the renderer's target, clip and colours: all are put back.
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    if (clipped) SDL_RenderGetClipRect(renderer, &clip);
    Uint8 r = 0, g = 0, b = 0, a = 0, mr = 255, mg = 255, mb = 255, ma = 255;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(source, &blend);
    SDL_GetTextureColorMod(source, &mr, &mg, &mb);
    SDL_GetTextureAlphaMod(source, &ma);

    bool made = SDL_SetRenderTarget(renderer, copy) == 0;
    if (made) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);  // the pixels as they are, alpha included
        SDL_SetTextureColorMod(source, 255, 255, 255);
        SDL_SetTextureAlphaMod(source, 255);
        made = SDL_RenderCopy(renderer, source, &src, nullptr) == 0;
        SDL_RenderFlush(renderer);
    }
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    SDL_SetTextureBlendMode(source, blend);
    SDL_SetTextureColorMod(source, mr, mg, mb);
    SDL_SetTextureAlphaMod(source, ma);
    if (!made) {
        LogWarning(
            fmt::format("A picture cannot be kept at its drawn size ({}); it is scaled every frame", SDL_GetError()));
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, blend);
    return copy;
}

void SdlScaledCopies::Forget(SDL_Texture* texture) {
    for (auto it = copies.begin(); it != copies.end();) {
        if (it->first.texture == texture) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = copies.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlScaledCopies::EndFrame() {
    ++frame;
    if (frame % 30 != 0) return;
    for (auto it = copies.begin(); it != copies.end();) {
        if (frame - it->second.lastAsked > KeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = copies.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlScaledCopies::Clear() {
    for (auto& [key, copy] : copies)
        if (copy.texture) SDL_DestroyTexture(copy.texture);
    copies.clear();
}

std::size_t SdlScaledCopies::Count() const {
    std::size_t made = 0;
    for (const auto& [key, copy] : copies) made += copy.texture != nullptr;
    return made;
}

}  // namespace platform
