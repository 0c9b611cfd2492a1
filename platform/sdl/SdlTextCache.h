#pragma once
// Text drawn with SDL2_ttf into textures, white so the draw colour can tint it, kept while it is in
// use. Fonts are the game's own copies under "Fonts/": DejaVu Sans for Latin scripts and Noto Sans
// Arabic for texts that hold Arabic letters (already shaped into their display forms by localization).
#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {

struct TextRequest {
    std::string text;
    int pixelSize = 16;
    bool bold = false;
    int wrapPixels = 0;  // 0: lines break only at line feeds
    int align = 1;       // 0 left, 1 centre, 2 right (between wrapped lines)
    int outlinePixels = 0;

    auto Key() const { return std::tie(text, pixelSize, bold, wrapPixels, align, outlinePixels); }
    bool operator<(const TextRequest& o) const { return Key() < o.Key(); }
};

class SdlTextCache {
public:
    struct Rendered {
        SDL_Texture* texture = nullptr;  // null: nothing to draw
        int width = 0, height = 0;
        long long lastUsed = 0;
    };

    explicit SdlTextCache(SDL_Renderer* renderer);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    const Rendered& Get(const TextRequest& request);
    // Frees texts not drawn for a while.
    void EndFrame();

    static bool HasArabic(const std::string& utf8);
    static constexpr int MaxPixelSize = 400;

private:
    enum class Face { Regular, Bold, Arabic, ArabicBold };
    TTF_Font* Font(Face face, int pixelSize, int outlinePixels);

    SDL_Renderer* renderer;
    bool ttfReady = false;
    std::map<TextRequest, Rendered> texts;
    std::map<std::tuple<Face, int, int>, TTF_Font*> fonts;
    std::map<Face, bool> missingLogged;
    long long frame = 0;
};

}  // namespace platform
