#pragma once
// Pictures kept at the pixel size they are drawn at, for renderers without a GPU: scaling a picture
// with linear filtering costs the software renderer every pixel of every frame (the 1920 x 1080 cloth
// scaled to a 1280 x 720 window is 15 ms of a frame), while a copy at the drawn size is a plain pixel
// copy (under half a millisecond). A copy is made, once and with the same filtering, only for a size
// asked for on two frames running, so a picture that is zooming keeps being scaled as it goes; copies
// not drawn for a while are dropped, so a resized window leaves no old copies behind.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>

namespace platform {

class SdlScaledCopies {
public:
    explicit SdlScaledCopies(SDL_Renderer* renderer) : renderer(renderer) {}
    ~SdlScaledCopies();
    SdlScaledCopies(const SdlScaledCopies&) = delete;
    SdlScaledCopies& operator=(const SdlScaledCopies&) = delete;

    // The part src of texture at width x height pixels, or null when the original is to be drawn scaled
    // (a size not yet steady, or a copy that cannot be made). The copy's blend mode is the source's.
    SDL_Texture* Get(SDL_Texture* texture, const SDL_Rect& src, int width, int height);
    // Forgets every copy of a texture about to be destroyed.
    void Forget(SDL_Texture* texture);
    void EndFrame();
    void Clear();
    std::size_t Count() const;

    // Copies not drawn for this many frames are dropped.
    static constexpr long long KeepFrames = 90;

private:
    struct Key {
        SDL_Texture* texture;
        int x, y, w, h, width, height;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Copy {
        SDL_Texture* texture = nullptr;
        long long lastAsked = 0;  // frame number + 1; 0: never
        bool failed = false;
    };
    SDL_Texture* Make(SDL_Texture* source, const SDL_Rect& src, int width, int height);

    SDL_Renderer* renderer;
    std::unordered_map<Key, Copy, KeyHash> copies;
    long long frame = 0;
};

}  // namespace platform
