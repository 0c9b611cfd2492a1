/*
 * Measures a text by breaking it into lines with TtfLayoutLines, as SdlTextCache does before
 * drawing, and taking the widest line and the block's height. Font keeps every face it opens until
 * the destructor; when no face opens, the estimate answers instead.
 */
#include "platform/sdl/SdlTextMeasurer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/sdl/FontFiles.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/TtfTextBlock.h"

namespace platform {

SdlTextMeasurer::SdlTextMeasurer() {
    if (!TTF_WasInit()) TTF_Init();
}

SdlTextMeasurer::~SdlTextMeasurer() {
    // No face is filed in place of another here, so no font is closed twice.
    for (auto& [key, font] : fonts)
        if (font) TTF_CloseFont(font);
}

TTF_Font* SdlTextMeasurer::Font(bool arabic, bool bold, int size) {
    // Cast to FontFace below, so it relies on that enum's order: bold Arabic gives 2 + 1 = 3.
    const int face = (arabic ? 2 : 0) + (bold ? 1 : 0);
    const auto key = std::make_pair(face, size);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* font = OpenFontFace(static_cast<FontFace>(face), size);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);  // as the window draws it
    // A failed open is filed as null, so it is not retried.
    fonts.emplace(key, font);
    return font;
}

Vec2 SdlTextMeasurer::Measure(std::string_view utf8, float fontSize, bool bold, float wrapWidth) {
    if (utf8.empty()) return {};
    const int size = std::clamp(static_cast<int>(std::lround(fontSize)), 1, SdlTextCache::MaxPixelSize);
    TTF_Font* latin = Font(false, bold, size);
    TTF_Font* primary = SdlTextCache::HasArabic(std::string(utf8)) ? Font(true, bold, size) : latin;
    if (!primary) primary = latin;  // the window draws Arabic with the Latin face when its own is missing
    if (!primary) return estimate.Measure(utf8, fontSize, bold, wrapWidth);
    const TtfFaces faces{primary, latin};
    // A negative width becomes 0, and fractions are cut: 199.9 wraps at 199.
    const auto lines = TtfLayoutLines(faces, utf8, static_cast<int>(std::max(0.0f, wrapWidth)));
    float widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    return {widest, static_cast<float>(TtfBlockHeight(faces, lines.size(), size))};
}

}  // namespace platform
