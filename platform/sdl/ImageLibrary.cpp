/*
 * Fills one table of SDL2_image functions, from the linked library or by name at run time, and
 * starts its decoders. Each build has its own Open(), whose function-local static makes the first
 * call do the work and later calls get the same answer, a failure included. The picture helpers at
 * the end go through that table.
 */
#include "platform/sdl/ImageLibrary.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <atomic>

#include "platform/core/Log.h"
#include "platform/sdl/RuntimeLibrary.h"

namespace platform {

namespace {

using QuitFunction = void(SDLCALL*)();
// Null until decoders have started. Atomic because a worker may store it while another thread
// takes it.
std::atomic<QuitFunction> openedQuit{nullptr};

// Starts the decoders of the library just opened; a missing PNG decoder leaves most pictures out.
void StartDecoders(int(SDLCALL* init)(int), QuitFunction quit) {
    // IMG_Init returns the decoders that are running: a result with JPG alone warns, one with PNG
    // alone passes silently.
    if ((init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) == 0)
        LogWarning(fmt::format("PNG pictures may not load: {}", SDL_GetError()));
    openedQuit = quit;
}

#if defined(BELOTE_IMAGE_LINKED)

const ImageLibrary* Open() {
    static const ImageLibrary* opened = [] {
        static ImageLibrary image;
        image.Load = &IMG_Load;
        image.SavePNG = &IMG_SavePNG;
        image.SaveJPG = &IMG_SaveJPG;
        StartDecoders(&IMG_Init, &IMG_Quit);
        return &image;
    }();
    return opened;
}

#else

const ImageLibrary* Load() {
    // This local may go while the table's pointers stay valid: RuntimeLibrary has no destructor
    // that unloads the library.
    const RuntimeLibrary library("libSDL2_image-2.0.so.0", "No pictures", LogLevel::Error);
    if (!library) return nullptr;
    static ImageLibrary image;
    int(SDLCALL * init)(int) = nullptr;
    QuitFunction quit = nullptr;
    const bool found = library.Find("IMG_Init", init) && library.Find("IMG_Quit", quit) &&
                       library.Find("IMG_Load", image.Load) && library.Find("IMG_SavePNG", image.SavePNG) &&
                       library.Find("IMG_SaveJPG", image.SaveJPG);
    if (!found) return nullptr;
    StartDecoders(init, quit);
    return &image;
}

const ImageLibrary* Open() {
    static const ImageLibrary* image = Load();
    return image;
}

#endif

}  // namespace

const ImageLibrary* ImageLibrary::Get() {
    return Open();
}

void ImageLibrary::QuitIfOpened() {
    // The exchange leaves null behind, so a second call does nothing.
    if (const QuitFunction quit = openedQuit.exchange(nullptr)) quit();
}

namespace {

const ImageLibrary* Opened() {
    const ImageLibrary* image = ImageLibrary::Get();
    // Set on each call: the load is tried only once, and SDL's error may have changed since.
    if (!image) SDL_SetError("the picture library is missing");
    return image;
}

}  // namespace

SDL_Surface* LoadPicture(const char* file) {
    const ImageLibrary* image = Opened();
    return image ? image->Load(file) : nullptr;
}

bool SavePicturePng(SDL_Surface* surface, const char* file) {
    const ImageLibrary* image = Opened();
    return image && image->SavePNG(surface, file) == 0;
}

bool SavePictureJpeg(SDL_Surface* surface, const char* file, int quality) {
    const ImageLibrary* image = Opened();
    return image && image->SaveJPG(surface, file, quality) == 0;
}

}  // namespace platform
