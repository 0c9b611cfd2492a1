#include "platform/sdl/PictureFiles.h"

#include <algorithm>
#include <cctype>

#include "platform/sdl/ImageLibrary.h"

namespace platform {

PictureKind PictureKindOf(std::string_view file) {
    const std::size_t dot = file.rfind('.');
    if (dot == std::string_view::npos) return PictureKind::Other;
    std::string extension(file.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == "jpg" || extension == "jpeg") return PictureKind::Jpeg;
    if (extension == "png") return PictureKind::Png;
    return PictureKind::Other;
}

SDL_Surface* LoadPictureForTexture(const std::string& file) {
    const PictureKind kind = PictureKindOf(file);
    SDL_Surface* surface = kind == PictureKind::Jpeg  ? LoadJpegAsXrgb(file)
                           : kind == PictureKind::Png ? LoadPngAs32Bit(file)
                                                      : nullptr;
    // What is refused here may still be a picture SDL2_image knows under the wrong name.
    if (!surface) surface = LoadPicture(file.c_str());
    if (!surface) return nullptr;
    // SDL2_image gives a JPEG as 24-bit RGB; the software renderer keeps opaque pictures as 32-bit XRGB.
    if (surface->format->format == SDL_PIXELFORMAT_RGB24) {
        if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_XRGB8888, 0)) {
            SDL_FreeSurface(surface);
            return converted;
        }
    }
    return surface;
}

}  // namespace platform
