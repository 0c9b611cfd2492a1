#include "platform/sdl/SdlTextMeasurer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/AppContext.h"
#include "platform/sdl/SdlTextCache.h"

namespace platform {

SdlTextMeasurer::SdlTextMeasurer() {
    if (!TTF_WasInit()) TTF_Init();
}

SdlTextMeasurer::~SdlTextMeasurer() {
    for (auto& [key, font] : fonts)
        if (font) TTF_CloseFont(font);
}

TTF_Font* SdlTextMeasurer::Font(bool arabic, bool bold, int size) {
    const int face = (arabic ? 2 : 0) + (bold ? 1 : 0);
    const auto key = std::make_pair(face, size);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    static const char* paths[] = {"Fonts/DejaVuSans", "Fonts/DejaVuSans-Bold", "Fonts/NotoSansArabic-Regular",
                                  "Fonts/NotoSansArabic-Bold"};
    TTF_Font* font = nullptr;
    if (const auto file = Resources().Find(paths[face])) font = TTF_OpenFont(file->string().c_str(), size);
    fonts.emplace(key, font);
    return font;
}

Vec2 SdlTextMeasurer::Measure(std::string_view utf8, float fontSize, bool bold, float wrapWidth) {
    if (utf8.empty()) return {};
    const std::string text(utf8);
    const int size = std::clamp(static_cast<int>(std::lround(fontSize)), 1, SdlTextCache::MaxPixelSize);
    TTF_Font* font = Font(SdlTextCache::HasArabic(text), bold, size);
    if (!font) return estimate.Measure(utf8, fontSize, bold, wrapWidth);
    const auto width = [font](const std::string& s) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, s.c_str(), &w, &h);
        return static_cast<float>(w);
    };
    float widest = 0;
    int lines = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string paragraph = text.substr(start, end - start);
        std::string line;
        ++lines;
        std::size_t at = 0;
        while (at <= paragraph.size()) {
            std::size_t space = paragraph.find(' ', at);
            if (space == std::string::npos) space = paragraph.size();
            const std::string word = paragraph.substr(at, space - at);
            const std::string longer = line.empty() ? word : line + " " + word;
            if (wrapWidth > 0 && !line.empty() && width(longer) > wrapWidth) {
                widest = std::max(widest, width(line));
                ++lines;
                line = word;
            } else {
                line = longer;
            }
            at = space + 1;
        }
        widest = std::max(widest, width(line));
        if (end >= text.size()) break;
        start = end + 1;
    }
    return {widest, static_cast<float>(lines * TTF_FontLineSkip(font))};
}

}  // namespace platform
