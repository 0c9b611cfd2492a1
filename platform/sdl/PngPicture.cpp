#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "platform/sdl/PictureFileOpen.h"
#include "platform/sdl/PictureFiles.h"

namespace platform {
namespace {

// libpng reports a fatal error through a function that must not return: it jumps back to the decode.
struct ErrorJump {
    std::jmp_buf back;
    char message[200];
};

[[noreturn]] void JumpBack(png_structp png, png_const_charp message) {
    auto* error = static_cast<ErrorJump*>(png_get_error_ptr(png));
    std::snprintf(error->message, sizeof error->message, "%s", message);
    std::longjmp(error->back, 1);
}

void Quiet(png_structp, png_const_charp) {}  // warnings (an unknown chunk, a bad gamma) keep the picture

// The palette as pixels of the surface: each index becomes its colour in one lookup, where libpng
// would expand, swap and pad every pixel in three passes. Indices past the palette are black, as libpng
// makes them.
void PaletteLookup(png_structp png, png_infop info, Uint32 (&lookup)[256]) {
    png_colorp colours = nullptr;
    int colourCount = 0;
    png_get_PLTE(png, info, &colours, &colourCount);
    png_bytep alphas = nullptr;
    int alphaCount = 0;
    png_get_tRNS(png, info, &alphas, &alphaCount, nullptr);
    for (int i = 0; i < 256; ++i) {
        const png_color c = i < colourCount ? colours[i] : png_color{0, 0, 0};
        const Uint32 a = i < alphaCount ? alphas[i] : 255;
        lookup[i] = a << 24 | Uint32{c.red} << 16 | Uint32{c.green} << 8 | c.blue;
    }
}

// The rows of a palette picture are read as indices into the last quarter of each surface row, then
// looked up from the left: a pixel's four bytes never reach an index not yet looked up.
void LookUpRows(SDL_Surface* surface, const Uint32 (&lookup)[256]) {
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        Uint8* row = pixels + static_cast<std::size_t>(y) * surface->pitch;
        const Uint8* indices = row + surface->pitch - surface->w;
        for (int x = 0; x < surface->w; ++x) {
            const Uint32 colour = lookup[indices[x]];
            std::memcpy(row + 4 * x, &colour, 4);
        }
    }
}

// Only plain data lives between setjmp and a possible longjmp: nothing with a destructor is skipped.
SDL_Surface* Decode(std::FILE* in, png_structp png, png_infop info, ErrorJump& error) {
    SDL_Surface* volatile surface = nullptr;
    png_bytep* volatile rows = nullptr;
    if (setjmp(error.back)) {
        png_free(png, rows);
        if (surface) SDL_FreeSurface(surface);
        SDL_SetError("not a readable PNG: %s", error.message);
        return nullptr;
    }
    png_init_io(png, in);
    png_read_info(png, info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colourType = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colourType, nullptr, nullptr, nullptr);
    const bool transparent = (colourType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS);
    const bool palette = colourType == PNG_COLOR_TYPE_PALETTE;
    Uint32 format = 0;
    if (palette) {
        png_set_packing(png);  // one byte an index, whatever the depth
        // With no transparent entry the fourth byte is padding, and the renderer copies without blending.
        format = transparent ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_XRGB8888;
    } else {
        // As SDL2_image reads them: 8 bits a channel, grey made colour, transparency made alpha.
        if (depth == 16) png_set_strip_16(png);
        if (colourType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
        if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
        if ((colourType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
        png_set_bgr(png);  // bytes B, G, R, A: SDL's BGRA32 (ARGB8888 on little-endian)
        if (!transparent) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
        format = !transparent && SDL_BYTEORDER == SDL_LIL_ENDIAN ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_BGRA32;
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != (palette ? width : width * 4)) png_error(png, "unexpected row layout");
    surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32, format);
    if (!surface) return nullptr;  // SDL's error says why
    // libpng has checked the size against its limits; its allocator jumps back when out of memory.
    rows = static_cast<png_bytep*>(png_malloc(png, sizeof(png_bytep) * height));
    auto* pixels = static_cast<png_bytep>(surface->pixels);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = pixels + static_cast<std::size_t>(y) * surface->pitch + (palette ? surface->pitch - width : 0);
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    png_free(png, rows);
    if (palette) {
        Uint32 lookup[256];
        PaletteLookup(png, info, lookup);
        LookUpRows(surface, lookup);
    }
    return surface;
}

}  // namespace

SDL_Surface* LoadPngAs32Bit(const std::string& file) {
    const PictureFile in = OpenPictureFile(file);
    if (!in) return nullptr;
    ErrorJump error{};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, JumpBack, Quiet);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        SDL_SetError("out of memory reading %s", file.c_str());
        return nullptr;
    }
    SDL_Surface* surface = Decode(in.get(), png, info, error);
    png_destroy_read_struct(&png, &info, nullptr);
    return surface;
}

}  // namespace platform
