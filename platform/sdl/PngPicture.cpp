#include <png.h>

#include "platform/sdl/PictureFiles.h"

namespace platform {

SDL_Surface* LoadPngAs32Bit(const std::string& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        SDL_SetError("not a readable PNG: %s", image.message);
        return nullptr;
    }
    // With no alpha channel and no transparent entry the fourth byte is padding, and the renderer may
    // copy the picture without blending.
    const bool opaque = (image.format & PNG_FORMAT_FLAG_ALPHA) == 0;
    image.format = PNG_FORMAT_BGRA;  // bytes B, G, R, A: SDL's BGRA32 (ARGB8888 on little-endian)
    const Uint32 format = opaque && SDL_BYTEORDER == SDL_LIL_ENDIAN ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_BGRA32;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width), static_cast<int>(image.height), 32, format);
    if (!surface) {
        png_image_free(&image);
        return nullptr;  // SDL's error says why
    }
    if (!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
        SDL_SetError("not a readable PNG: %s", image.message);
        png_image_free(&image);
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

}  // namespace platform
