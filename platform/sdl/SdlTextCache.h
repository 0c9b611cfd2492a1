#pragma once
// Text drawn with SDL2_ttf into textures, white so the draw colour can tint it, kept while it is in
// use. Fonts are the game's own copies under "Fonts/": DejaVu Sans for Latin scripts and Noto Sans
// Arabic for texts that hold Arabic letters (already shaped into their display forms by localization).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "platform/sdl/FontFiles.h"

struct SDL_Renderer;
struct SDL_Texture;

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

// A request as a frame makes it: a view of the element's text, and the text's serial (0 when it has
// none), which finds the texture without comparing the text itself.
struct TextLookup {
    std::string_view text;
    std::uint64_t serial = 0;
    int pixelSize = 16;
    bool bold = false;
    int wrapPixels = 0;
    int align = 1;
    int outlinePixels = 0;

    auto Key() const { return std::tie(text, pixelSize, bold, wrapPixels, align, outlinePixels); }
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

    const Rendered& Get(const TextLookup& lookup);
    // Frees texts not drawn for a while.
    void EndFrame();

    static bool HasArabic(const std::string& utf8);
    static constexpr int MaxPixelSize = 400;

private:
    using Face = FontFace;
    TTF_Font* Font(Face face, int pixelSize, int outlinePixels);
    Rendered Render(const TextRequest& request);

    // Texts by their content; a lookup finds one without making a string of its view.
    struct ContentOrder {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return std::tuple<std::string_view, int, bool, int, int, int>(a.Key()) <
                   std::tuple<std::string_view, int, bool, int, int, int>(b.Key());
        }
    };
    using Texts = std::map<TextRequest, Rendered, ContentOrder>;
    // A text's serial with the style it was drawn in, pointing at its content's entry.
    struct SerialKey {
        std::uint64_t serial;
        int pixelSize;
        bool bold;
        int wrapPixels;
        int align;
        int outlinePixels;
        bool operator==(const SerialKey&) const = default;
    };
    struct SerialHash {
        std::size_t operator()(const SerialKey& k) const;
    };
    struct Alias {
        Texts::iterator entry;
        long long lastUsed = 0;
    };

    SDL_Renderer* renderer;
    bool ttfReady = false;
    Texts texts;
    std::unordered_map<SerialKey, Alias, SerialHash> bySerial;
    std::map<std::tuple<Face, int, int>, TTF_Font*> fonts;
    std::map<Face, bool> missingLogged;
    long long frame = 0;
};

}  // namespace platform
