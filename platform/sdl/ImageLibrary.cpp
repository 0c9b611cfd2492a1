#include "platform/sdl/ImageLibrary.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <atomic>

#include "platform/core/Log.h"

namespace platform {

namespace {

using QuitFunction = void(SDLCALL*)();
std::atomic<QuitFunction> openedQuit{nullptr};

// Starts the decoders of the library just opened; a missing PNG decoder leaves most pictures out.
void StartDecoders(int(SDLCALL* init)(int), QuitFunction quit) {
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

constexpr const char* kLibraryFile = "libSDL2_image-2.0.so.0";

template <class Function>
bool Find(void* library, const char* name, Function& out) {
    out = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    if (!out) LogError(fmt::format("No pictures: {} has no {}", kLibraryFile, name));
    return out != nullptr;
}

const ImageLibrary* Load() {
    // Kept open for the rest of the run: surfaces it made may be freed by anyone at any time.
    void* library = SDL_LoadObject(kLibraryFile);
    if (!library) {
        LogError(fmt::format("No pictures: {}", SDL_GetError()));
        return nullptr;
    }
    static ImageLibrary image;
    int(SDLCALL * init)(int) = nullptr;
    QuitFunction quit = nullptr;
    const bool found = Find(library, "IMG_Init", init) && Find(library, "IMG_Quit", quit) &&
                       Find(library, "IMG_Load", image.Load) && Find(library, "IMG_SavePNG", image.SavePNG) &&
                       Find(library, "IMG_SaveJPG", image.SaveJPG);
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
    if (const QuitFunction quit = openedQuit.exchange(nullptr)) quit();
}

namespace {

const ImageLibrary* Opened() {
    const ImageLibrary* image = ImageLibrary::Get();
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
