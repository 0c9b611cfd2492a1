#pragma once
// Pictures kept at the pixel size and turn they are drawn at, for renderers without a GPU: scaling a
// picture with linear filtering costs the software renderer every pixel of every frame (the 1920 x 1080
// cloth scaled to a 1280 x 720 window is 15 ms of a frame), and so does turning one (a card of a fanned
// hand), while a copy made to measure is a plain pixel copy (under half a millisecond for the cloth). A
// copy is made, once and with the same filtering, only for a size and turn asked for on two frames
// running, so a picture that is zooming or spinning keeps being drawn on the fly as it goes; copies not
// drawn for a while are dropped, so a resized window leaves no old copies behind.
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

    struct Kept {
        SDL_Texture* texture = nullptr;  // null: draw the original on the fly
        int width = 0, height = 0;       // upright; the bounds of the turned picture when turned
    };
    // The part src of texture at width x height pixels, turned by angle degrees clockwise about its
    // centre and flipped, to be drawn upright and unscaled centred where the original would be; nothing
    // for a placement not yet steady, or when a copy cannot be made. The copy blends as the source does.
    Kept Get(SDL_Texture* texture, const SDL_Rect& src, int width, int height, double angle = 0,
             SDL_RendererFlip flip = SDL_FLIP_NONE);
    void EndFrame();
    void Clear();
    std::size_t Count() const;

    // Copies not drawn for this many frames are dropped.
    static constexpr long long KeepFrames = 90;

private:
    struct Key {
        SDL_Texture* texture;
        int x, y, w, h, width, height;
        int hundredthsOfDegree;
        int flip;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Copy {
        Kept kept;
        long long lastAsked = 0;  // frame number + 1; 0: never
        bool failed = false;
    };
    Kept Make(SDL_Texture* source, const SDL_Rect& src, int width, int height, double angle, SDL_RendererFlip flip);

    SDL_Renderer* renderer;
    std::unordered_map<Key, Copy, KeyHash> copies;
    long long frame = 0;
};

}  // namespace platform
