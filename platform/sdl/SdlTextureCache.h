#pragma once
// Pictures by resource path, loaded once with SDL2_image and kept as textures. A picture that cannot
// be loaded is logged once and then drawn as nothing.
//
// A picture may have smaller copies painted beside it, named by their height in pixels
// ("BGImage0@720.jpg" beside "BGImage0.jpg"). A whole picture drawn at most that many pixels high is
// read from the smallest copy that is still as high: at the window's own size it decodes in half the
// time and is drawn as a plain copy, without scaling. Copies are made only of pictures that are not
// sprite sheets, so a copy always stands for the whole picture.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

class SdlTextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // null: missing
        int width = 0, height = 0;
        bool opaque = false;  // no transparent pixel anywhere: drawn without blending when untinted
        bool smallerCopy = false;  // a smaller copy of the picture asked for, shown whole
    };

    explicit SdlTextureCache(SDL_Renderer* renderer);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // drawnHeight: the window pixels the whole picture is drawn over; 0 for a part of it, or when the
    // full picture is wanted (a copy has other pixel coordinates).
    const Entry& Get(std::string_view resourcePath, float drawnHeight = 0);
    void Clear();
    // The pictures loaded so far, in order; from then on they are no longer noted.
    std::vector<std::string> StopNoting();
    // Frees the decoded pixels of the pictures this frame made textures of. Giving a large picture's
    // memory back costs about as much as copying it, so it waits until the frame is on screen.
    void EndFrame();

private:
    struct SmallerCopy {
        int height = 0;
        std::string resourcePath;
    };
    const Entry& Load(std::string_view resourcePath, bool smallerCopy = false);
    // Lowest first; looked up once a picture (one folder listing for each folder).
    const std::vector<SmallerCopy>& SmallerCopiesOf(std::string_view resourcePath);
    // Decoded ahead on a worker (picture_prefetch) or now.
    SDL_Surface* Decoded(std::string_view resourcePath, const std::filesystem::path& file);

    SDL_Renderer* renderer;
    std::map<std::string, Entry, std::less<>> entries;
    std::map<std::string, std::vector<SmallerCopy>, std::less<>> smallerCopies;
    std::map<std::string, std::vector<std::string>, std::less<>> folderFiles;
    bool noting = true;
    std::vector<std::string> firstLoads;
    std::vector<SDL_Surface*> spent;  // decoded pixels already copied into their textures
};

}  // namespace platform
