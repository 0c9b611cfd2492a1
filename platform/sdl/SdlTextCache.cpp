#include "platform/sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "platform/core/Log.h"
#include "platform/sdl/FontFiles.h"
#include "platform/sdl/TtfTextBlock.h"

namespace platform {
namespace {

// Texts unused for this many frames give their textures back.
constexpr long long KeepFrames = 120;

}  // namespace

// SDL_ttf may already be running, in which case it is used as it is. If it cannot start, Render
// gives empty results and no font is opened.
SdlTextCache::SdlTextCache(SDL_Renderer* renderer_) : renderer(renderer_) {
    ttfReady = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ttfReady) LogError(fmt::format("Text cannot be drawn: {}", TTF_GetError()));
}

SdlTextCache::~SdlTextCache() {
    for (auto& [request, rendered] : texts)
        if (rendered.texture) SDL_DestroyTexture(rendered.texture);
    // A missing Arabic face is filed under the Latin font it falls back to: each font closes once.
    std::set<TTF_Font*> open;
    for (auto& [key, font] : fonts)
        if (font) open.insert(font);
    for (TTF_Font* font : open) TTF_CloseFont(font);
}

// Looks at bytes without decoding them: in valid UTF-8 the continuation bytes are 0x80..0xBF, so
// they cannot pass for the lead bytes sought here. One hit is enough: alef, U+0627, is 0xD8 0xA7
// and returns true at its first byte.
bool SdlTextCache::HasArabic(const std::string& s) {
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // U+0600..U+06FF and U+0750..U+077F lead with 0xD8..0xDD; presentation forms with 0xEF 0xAD..0xBB.
        if (c >= 0xD8 && c <= 0xDD) return true;
        if (c == 0xEF && i + 1 < s.size()) {
            const unsigned char d = static_cast<unsigned char>(s[i + 1]);
            if (d >= 0xAD && d <= 0xBB) return true;
        }
    }
    return false;
}

TTF_Font* SdlTextCache::Font(Face face, int pixelSize, int outlinePixels) {
    const auto key = std::make_tuple(face, pixelSize, outlinePixels);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* font = OpenFontFace(face, pixelSize);
    if (!font) {
        if (!missingLogged[face])
            LogError(fmt::format("Font \"{}\" cannot be opened: {}", FontResourcePath(face), TTF_GetError()));
        missingLogged[face] = true;
        // Arabic falls back to the Latin face rather than to nothing.
        if (face == Face::Arabic || face == Face::ArabicBold)
            font = Font(face == Face::Arabic ? Face::Regular : Face::Bold, pixelSize, outlinePixels);
    } else {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (outlinePixels > 0) TTF_SetFontOutline(font, outlinePixels);
    }
    fonts.emplace(key, font);
    return font;
}

std::size_t SdlTextCache::SerialHash::operator()(const SerialKey& k) const {
    std::size_t h = std::hash<std::uint64_t>{}(k.serial);
    for (const int part : {k.pixelSize, k.bold ? 1 : 0, k.wrapPixels, k.align, k.outlinePixels})
        h = h * 1000003u ^ static_cast<std::size_t>(part);
    return h;
}

// A known serial is trusted to mean the same text, as the text is not compared on that route;
// changed text therefore needs a new serial. The reference points into texts and holds until
// EndFrame drops the entry.
const SdlTextCache::Rendered& SdlTextCache::Get(const TextLookup& lookup) {
    const SerialKey serialKey{lookup.serial,     lookup.pixelSize, lookup.bold,
                              lookup.wrapPixels, lookup.align,     lookup.outlinePixels};
    if (lookup.serial != 0) {
        if (auto alias = bySerial.find(serialKey); alias != bySerial.end()) {
            // Both stamps are renewed because both are aged: with only the alias stamped, the
            // entry would expire while still being drawn.
            alias->second.lastUsed = frame;
            alias->second.entry->second.lastUsed = frame;
            return alias->second.entry->second;
        }
    }
    auto it = texts.find(lookup);
    if (it == texts.end()) {
        // The view is copied into a string only on a miss.
        const TextRequest request{std::string(lookup.text), lookup.pixelSize, lookup.bold,
                                  lookup.wrapPixels,        lookup.align,     lookup.outlinePixels};
        // An empty result is stored as well, so a text that could not be drawn is not tried again
        // on each frame.
        it = texts.emplace(request, Render(request)).first;
    }
    it->second.lastUsed = frame;
    // Several serials may share an entry: two labels reading "OK" with serials 5 and 9 use one
    // texture.
    if (lookup.serial != 0) bySerial[serialKey] = {it, frame};
    return it->second;
}

SdlTextCache::Rendered SdlTextCache::Render(const TextRequest& request) {
    Rendered rendered;
    if (ttfReady && !request.text.empty()) {
        const bool arabic = HasArabic(request.text);
        const Face face =
            arabic ? (request.bold ? Face::ArabicBold : Face::Arabic) : (request.bold ? Face::Bold : Face::Regular);
        // A request for 1000 pixels is drawn at 400, and width and height are then those of the
        // smaller picture.
        const int size = std::clamp(request.pixelSize, 1, MaxPixelSize);
        if (TTF_Font* font = Font(face, size, request.outlinePixels)) {
            // Lines break where the plain faces put them, so an outline ring matches its text.
            const Face latinFace = request.bold ? Face::Bold : Face::Regular;
            // For Latin text both calls return the same cached font, so the line is never split
            // between faces.
            const TtfFaces plain{Font(face, size, 0), Font(latinFace, size, 0)};
            const TtfFaces drawing{font, Font(latinFace, size, request.outlinePixels)};
            SDL_Surface* surface = nullptr;
            if (plain.primary) {
                const auto lines = TtfLayoutLines(plain, request.text, request.wrapPixels);
                // A tight box keeps what the outline adds around it; a face's own box keeps it anyway.
                const TtfLineBox box = TtfLineBoxOf(plain, size);
                // Two lines of 48 pixels with a 2 pixel outline may be 2 * 48 + 2 * 2 = 100 high.
                // 0 sets no limit.
                const int most =
                    box.cutTop > 0 ? static_cast<int>(lines.size()) * box.lineSkip + 2 * request.outlinePixels : 0;
                surface = TtfRenderLines(drawing, lines, request.align, box, most);
            }
            if (surface) {
                // The size is filled in even if the upload fails; a null texture alone says there
                // is nothing to draw.
                rendered.texture = SDL_CreateTextureFromSurface(renderer, surface);
                rendered.width = surface->w;
                rendered.height = surface->h;
                SDL_FreeSurface(surface);
                if (rendered.texture) {
                    SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(rendered.texture, SDL_ScaleModeLinear);  // smooth while it spins or pops
                }
            }
        }
    }
    return rendered;
}

void SdlTextCache::EndFrame() {
    ++frame;
    if (frame % 30 != 0) return;
    // Serials go with their own use (a text that keeps changing leaves old ones behind) and always before
    // the entry they point at.
    for (auto it = bySerial.begin(); it != bySerial.end();) {
        // The second test uses the same limit as the sweep of texts below, so every alias of an
        // entry about to be erased goes first and no iterator is left dangling.
        if (frame - it->second.lastUsed > KeepFrames || frame - it->second.entry->second.lastUsed > KeepFrames)
            it = bySerial.erase(it);
        else
            ++it;
    }
    for (auto it = texts.begin(); it != texts.end();) {
        // A text last used in frame 5 is too old from frame 126 and goes at the sweep of frame
        // 150.
        if (frame - it->second.lastUsed > KeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
