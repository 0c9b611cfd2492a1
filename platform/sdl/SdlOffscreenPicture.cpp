/*
 * Wraps a window-sized memory surface in a temporary software renderer, has SdlRenderer draw and
 * save the list through it, then releases everything in reverse order.
 */
#include "platform/sdl/SdlOffscreenPicture.h"

#include <SDL.h>
#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/sdl/SdlRenderer.h"

namespace platform {

bool SaveDrawListPicture(const DrawList& list, const CanvasScaler& screen, const std::filesystem::path& file) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, screen.WindowWidth(), screen.WindowHeight(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        LogError(fmt::format("Cannot make a picture of the screen: {}", SDL_GetError()));
        return false;
    }
    bool saved = false;
    if (SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface)) {
        SDL_SetRenderDrawBlendMode(software, SDL_BLENDMODE_BLEND);
        {
            // Its destructor also empties the shared picture prefetch, so pictures decoded ahead
            // and not yet taken are freed here.
            SdlRenderer renderer(software);  // its textures go before the renderer does
            // SaveList logs its own failures.
            saved = renderer.SaveList(list, screen, file);
        }
        SDL_DestroyRenderer(software);
    } else {
        LogError(fmt::format("Cannot draw a picture of the screen: {}", SDL_GetError()));
    }
    // The renderer draws into this surface, so it goes last, on both paths.
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace platform
