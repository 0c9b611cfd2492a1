/*
 * Keeps textures already drawn at a wanted size, turn and flip, so a picture that stays put is not
 * scaled or turned again. Get treats a request as steady when the same key came on the frame
 * before, and only then has Make draw the copy into a target texture. EndFrame advances the frame
 * number on which both that test and the ageing rest, so it has to run once per frame. The copies
 * belong to this object; the source textures are borrowed and take part in the key by address.
 */
#include "platform/sdl/SdlScaledCopies.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/core/Log.h"

namespace platform {

SdlScaledCopies::~SdlScaledCopies() {
    Clear();
}

// Multiplying before each xor makes the order of the parts count, so a 20 x 10 and a 10 x 20 copy
// of one texture normally hash apart.
std::size_t SdlScaledCopies::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>{}(k.texture);
    for (const int part : {k.x, k.y, k.w, k.h, k.width, k.height, k.hundredthsOfDegree, k.flip})
        h = h * 1000003u ^ static_cast<std::size_t>(part);
    return h;
}

SdlScaledCopies::Kept SdlScaledCopies::Get(SDL_Texture* texture, const SDL_Rect& src, int width, int height,
                                           double angle, SDL_RendererFlip flip) {
    if (!texture || width <= 0 || height <= 0) return {};
    // Full turns fold away and the rest is rounded to hundredths of a degree, so nearly equal
    // angles share one copy: 370.004 becomes 10.004, then 1000, and Make turns by 10.0.
    const int turn = static_cast<int>(std::lround(std::remainder(angle, 360.0) * 100));
    // The first request already leaves an empty entry here, which is how the next frame knows of
    // it.
    Copy& copy = copies[{texture, src.x, src.y, src.w, src.h, width, height, turn, static_cast<int>(flip)}];
    // Asked in frame 7, an entry holds 8, which matches in frame 8 but not on a second request
    // within frame 7. The test for 0 keeps a new entry from looking steady in frame 0.
    const bool steady = copy.lastAsked != 0 && copy.lastAsked == frame;  // asked for on the frame before too
    copy.lastAsked = frame + 1;
    // A failed copy is not tried again, nor logged again, for as long as its entry lives.
    if (!copy.kept.texture && !copy.failed && steady) {
        copy.kept = Make(texture, src, width, height, turn / 100.0, flip);
        copy.failed = copy.kept.texture == nullptr;
    }
    return copy.kept;
}

SdlScaledCopies::Kept SdlScaledCopies::Make(SDL_Texture* source, const SDL_Rect& src, int width, int height,
                                            double angle, SDL_RendererFlip flip) {
    // The turned picture's bounds; upright it is the picture itself.
    const double radians = angle * 3.14159265358979323846 / 180;
    // A 100 x 50 picture turned by 90 degrees needs bounds of 50 x 100. The cosine comes out as a
    // tiny number instead of 0, and the 1e-3 taken off below keeps that from rounding 50 up to 51.
    const double c = std::fabs(std::cos(radians)), s = std::fabs(std::sin(radians));
    Kept kept;
    kept.width = angle == 0 ? width : static_cast<int>(std::ceil(width * c + height * s - 1e-3));
    kept.height = angle == 0 ? height : static_cast<int>(std::ceil(width * s + height * c - 1e-3));
    SDL_Texture* copy =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kept.width, kept.height);
    if (!copy) {
        LogWarning(fmt::format("A picture cannot be kept as it is drawn ({}); it is drawn afresh every frame",
                               SDL_GetError()));
        return {};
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
        // Cleared to fully transparent, so the corners a turned picture leaves uncovered stay
        // see-through.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);  // the pixels as they are, alpha included
        SDL_SetTextureColorMod(source, 255, 255, 255);
        SDL_SetTextureAlphaMod(source, 255);
        // The picture shares its centre with the copy, as it turns about its own centre: 100 x 50
        // in bounds of 50 x 100 starts at (-25, 25) and fills them once turned.
        const SDL_FRect at{(kept.width - width) / 2.0f, (kept.height - height) / 2.0f, static_cast<float>(width),
                           static_cast<float>(height)};
        made = SDL_RenderCopyExF(renderer, source, &src, &at, angle, nullptr, flip) == 0;
        SDL_RenderFlush(renderer);
    }
    // The old target returns first, because the clip set next applies to whichever target is
    // current.
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    SDL_SetTextureBlendMode(source, blend);
    SDL_SetTextureColorMod(source, mr, mg, mb);
    SDL_SetTextureAlphaMod(source, ma);
    if (!made) {
        LogWarning(fmt::format("A picture cannot be kept as it is drawn ({}); it is drawn afresh every frame",
                               SDL_GetError()));
        SDL_DestroyTexture(copy);
        return {};
    }
    // A turned copy has see-through corners even when its picture has none.
    SDL_SetTextureBlendMode(copy, angle == 0 ? blend : SDL_BLENDMODE_BLEND);
    kept.texture = copy;
    return kept;
}

// Sweeps on every 30th frame only. A copy last asked for in frame 10 holds 11, is too old from
// frame 102 and goes at frame 120. Entries without a texture age out too, which gives a failed one
// a new chance.
void SdlScaledCopies::EndFrame() {
    ++frame;
    if (frame % 30 != 0) return;
    for (auto it = copies.begin(); it != copies.end();) {
        if (frame - it->second.lastAsked > KeepFrames) {
            if (it->second.kept.texture) SDL_DestroyTexture(it->second.kept.texture);
            it = copies.erase(it);
        } else {
            ++it;
        }
    }
}

// Forgets failures and steadiness as well, so each placement must be asked for on two frames
// again. The renderer must still exist, since SDL frees a renderer's textures along with it.
void SdlScaledCopies::Clear() {
    for (auto& [key, copy] : copies)
        if (copy.kept.texture) SDL_DestroyTexture(copy.kept.texture);
    copies.clear();
}

// Counts finished copies only, not entries still waiting or failed.
std::size_t SdlScaledCopies::Count() const {
    std::size_t made = 0;
    for (const auto& [key, copy] : copies) made += copy.kept.texture != nullptr;
    return made;
}

}  // namespace platform
