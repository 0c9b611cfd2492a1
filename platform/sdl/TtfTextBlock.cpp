/*
 * Breaks, measures and draws text that may need two faces. Runs cuts a line into stretches of one
 * font, and both the widths behind the line breaks and the drawing use it, so they agree on which
 * font each character takes. TtfLineBoxOf sets the distance between lines and how many rows are
 * cut from the top; the block height follows from it, and TtfRenderLines has to be given a box
 * made for the same primary face and size.
 */
#include "platform/sdl/TtfTextBlock.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/engine/Utf8.h"

namespace platform {
namespace {

struct Run {
    TTF_Font* font;
    std::string text;
};

// The line cut where it changes face; blanks stay with the face before them.
std::vector<Run> Runs(const TtfFaces& faces, std::string_view line) {
    std::vector<Run> runs;
    // With no second face, or the same font twice, the glyph lookups are skipped and the line
    // stays one run.
    const bool twoFaces = faces.fallback && faces.fallback != faces.primary;
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t start = i;
        const Uint32 cp = Utf8Next(line, i);
        TTF_Font* font = faces.primary;
        // A character that neither face has also goes to the fallback.
        if (twoFaces && cp != ' ' && !TTF_GlyphIsProvided32(faces.primary, cp)) font = faces.fallback;
        // A blank at the start of a line has no run before it and takes the primary face.
        if (cp == ' ' && !runs.empty()) font = runs.back().font;
        if (runs.empty() || runs.back().font != font) runs.push_back({font, {}});
        runs.back().text.append(line.substr(start, i - start));
    }
    return runs;
}

}  // namespace

// Adds up the runs as TtfRenderLines sets them side by side. A run that cannot be measured counts
// as 0.
float TtfLineWidth(const TtfFaces& faces, std::string_view line) {
    int total = 0;
    for (const Run& run : Runs(faces, line)) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(run.font, run.text.c_str(), &w, &h) == 0) total += w;
    }
    return static_cast<float>(total);
}

std::vector<TextLine> TtfLayoutLines(const TtfFaces& faces, std::string_view text, int wrapPixels) {
    return LayoutTextLines(text, static_cast<float>(std::max(0, wrapPixels)),
                           [&faces](std::string_view line) { return TtfLineWidth(faces, line); });
}

TtfLineBox TtfLineBoxOf(const TtfFaces& faces, int pixelSize) {
    const int skip = TTF_FontLineSkip(faces.primary);
    // A face whose own line distance is at most 1.6 times the size keeps it, with nothing cut.
    if (pixelSize <= 0 || skip <= pixelSize * 8 / 5) return {skip, 0};
    // The letters of the game's Arabic texts reach 0.94 em above the baseline (alef with hamza) and
    // 0.42 em below (yeh); the texts carry no stacked vowel marks.
    const int above = (pixelSize * 98 + 99) / 100, below = (pixelSize * 47 + 99) / 100;
    return {above + below, std::max(0, TTF_FontAscent(faces.primary) - above)};
}

int TtfBlockHeight(const TtfFaces& faces, std::size_t lineCount, int pixelSize) {
    return static_cast<int>(lineCount) * TtfLineBoxOf(faces, pixelSize).lineSkip;
}

// Works in two passes, because a line can only be aligned once the widest is known: the first
// draws the runs and gathers sizes, the second copies them into the block. Returns null when there
// is nothing to show; otherwise the caller must free the surface.
SDL_Surface* TtfRenderLines(const TtfFaces& faces, const std::vector<TextLine>& lines, int align, const TtfLineBox& box,
                            int maxHeight) {
    const SDL_Color white{255, 255, 255, 255};
    const int lineSkip = box.lineSkip;
    // Rows cut from the top move the baseline up by as much.
    const int ascent = TTF_FontAscent(faces.primary) - box.cutTop;
    struct Piece {
        SDL_Surface* surface;
        std::size_t line;
        int x, y;
    };
    std::vector<Piece> pieces;
    std::vector<int> lineWidths(lines.size(), 0);
    int width = 0, height = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const int top = static_cast<int>(n) * lineSkip;
        for (const Run& run : Runs(faces, lines[n].text)) {
            SDL_Surface* surface = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), white);
            // A run that cannot be drawn takes no width, so the next one closes the gap.
            if (!surface) continue;
            // Every face sits on the primary face's baseline.
            pieces.push_back({surface, n, lineWidths[n], top + ascent - TTF_FontAscent(run.font)});
            lineWidths[n] += surface->w;
            // A run's picture can reach below its line's box, and the block grows to hold it
            // unless maxHeight cuts it back.
            height = std::max(height, pieces.back().y + surface->h);
        }
        width = std::max(width, lineWidths[n]);
        height = std::max(height, top + lineSkip);
    }
    if (maxHeight > 0) height = std::min(height, maxHeight);
    // SDL hands out the new surface zeroed, so whatever no piece covers stays transparent.
    SDL_Surface* block = width > 0 && height > 0
                             ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)
                             : nullptr;
    const int lastLine = static_cast<int>(lines.size()) - 1;
    for (const Piece& piece : pieces) {
        // The pieces are freed below even when there is no block to copy them into.
        if (block) {
            const int spare = width - lineWidths[piece.line];
            // Centring halves the spare width and drops a fraction: 31 spare pixels shift the line
            // by 15.
            const int shift = align == 0 ? 0 : align == 2 ? spare : spare / 2;
            SDL_SetSurfaceBlendMode(piece.surface, SDL_BLENDMODE_NONE);
            // Pieces are copied, not blended; in a tight box the lines' pictures overlap, so each copies
            // only its own line's rows, or its clear top would wipe out the descenders of the line above.
            SDL_Rect from{0, 0, piece.surface->w, piece.surface->h};
            if (box.cutTop > 0) {
                const int line = static_cast<int>(piece.line);
                const int bandTop = line == 0 ? 0 : line * lineSkip;
                // The last line runs to the bottom of the block, which keeps its descenders and
                // outline.
                const int bandBottom = line == lastLine ? height : (line + 1) * lineSkip;
                from.y = std::max(0, bandTop - piece.y);
                from.h = std::min(piece.surface->h, bandBottom - piece.y) - from.y;
            }
            // A piece lying wholly outside its band has no rows left to copy.
            if (from.h > 0) {
                SDL_Rect at{piece.x + shift, piece.y + from.y, from.w, from.h};
                SDL_BlitSurface(piece.surface, &from, block, &at);
            }
        }
        SDL_FreeSurface(piece.surface);
    }
    return block;
}

}  // namespace platform
