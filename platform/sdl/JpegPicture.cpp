#include <csetjmp>
#include <cstdio>
// jpeglib.h wants FILE and size_t declared before it.
#include <jpeglib.h>

#include "platform/sdl/PictureFileOpen.h"
#include "platform/sdl/PictureFiles.h"

namespace platform {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back here.
struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpBack(j_common_ptr info) {
    auto* error = reinterpret_cast<ErrorJump*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->back, 1);
}

void Quiet(j_common_ptr, int) {}  // warnings (a damaged end of file) keep what was decoded

// Only plain data lives between setjmp and a possible longjmp: nothing with a destructor is skipped.
SDL_Surface* Decode(std::FILE* in, jpeg_decompress_struct& info, ErrorJump& error) {
    SDL_Surface* volatile surface = nullptr;
    if (setjmp(error.back)) {
        jpeg_destroy_decompress(&info);
        if (surface) SDL_FreeSurface(surface);
        SDL_SetError("not a readable JPEG: %s", error.message);
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, in);
    jpeg_read_header(&info, TRUE);
    // SDL's XRGB8888 as it lies in memory.
    info.out_color_space = SDL_BYTEORDER == SDL_LIL_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_start_decompress(&info);
    surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(info.output_width),
                                             static_cast<int>(info.output_height), 32, SDL_PIXELFORMAT_XRGB8888);
    if (!surface) {
        jpeg_destroy_decompress(&info);
        return nullptr;  // SDL's error says why
    }
    auto* pixels = static_cast<unsigned char*>(surface->pixels);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + static_cast<std::size_t>(info.output_scanline) * surface->pitch;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return surface;
}

}  // namespace

SDL_Surface* LoadJpegAsXrgb(const std::string& file) {
    const PictureFile in = OpenPictureFile(file);
    if (!in) return nullptr;
    jpeg_decompress_struct info{};
    ErrorJump error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JumpBack;
    error.manager.emit_message = Quiet;
    return Decode(in.get(), info, error);
}

}  // namespace platform
