#pragma once
// The few SDL2_image calls the game makes, reached through one table. On the desktop the library is
// opened on the first picture, not at launch: Debian's SDL2_image brings seven libraries with it
// (libtiff, libwebp and theirs) that headless runs, which decode no picture, never need. The first
// screen's pictures are decoded by workers, so the opening happens off the main thread. Where
// libraries are linked whole (the web), the table points at the linked functions.
#include <SDL.h>

namespace platform {

struct ImageLibrary {
    SDL_Surface*(SDLCALL* Load)(const char* file) = nullptr;
    int(SDLCALL* SavePNG)(SDL_Surface* surface, const char* file) = nullptr;
    int(SDLCALL* SaveJPG)(SDL_Surface* surface, const char* file, int quality) = nullptr;

    // The table, opened (with its PNG and JPEG decoders) on the first call, from any thread; null, and
    // logged once, when the library cannot be had.
    static const ImageLibrary* Get();
    // Lets the decoders go at the end of the run, if the library was ever opened.
    static void QuitIfOpened();
};

// What the game does with the library, each a failure (null or false, with SDL's error) without it.
SDL_Surface* LoadPicture(const char* file);
bool SavePicturePng(SDL_Surface* surface, const char* file);
bool SavePictureJpeg(SDL_Surface* surface, const char* file, int quality);

}  // namespace platform
