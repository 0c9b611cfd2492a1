#pragma once
// The game's pictures decoded straight into the 32-bit pixels the renderer keeps: a cloth's JPEG by
// libjpeg as XRGB, a PNG by libpng as ARGB (XRGB when it has no transparency). SDL2_image would give
// 24-bit or palette surfaces that each need one more conversion, and it brings six libraries more to
// load on the first picture.
#include <SDL.h>

#include <string>
#include <string_view>

namespace platform {

// The JPEG file as an SDL_PIXELFORMAT_XRGB8888 surface the caller owns; null (with SDL's error set)
// when it cannot be read or is not a JPEG. Safe on any thread.
SDL_Surface* LoadJpegAsXrgb(const std::string& file);

// The PNG file as an SDL_PIXELFORMAT_ARGB8888 surface (straight alpha), or XRGB8888 when the file has
// no transparency at all; null (with SDL's error set) when it cannot be read. Safe on any thread.
SDL_Surface* LoadPngAs32Bit(const std::string& file);

// What the file name says it is (".jpg", ".jpeg", ".png", any case).
enum class PictureKind { Jpeg, Png, Other };
PictureKind PictureKindOf(std::string_view file);

// A picture as the texture cache wants it: 32-bit pixels in the format its texture takes, so making
// the texture is a plain copy. JPEG and PNG files are read here; anything else, or a file they refuse,
// goes to SDL2_image. Null (with SDL's error set) when nothing can read it. Safe on any thread.
SDL_Surface* LoadPictureForTexture(const std::string& file);

}  // namespace platform
