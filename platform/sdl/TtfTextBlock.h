#pragma once
// Lines of text laid out and drawn with SDL2_ttf: the face a text is drawn with, plus a Latin face for
// the characters it lacks (a Latin name or digit inside an Arabic line), in wrapped text as in one line.
// The window draws with it and the text measurer measures with it, so both break at the same places.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/text/TextLines.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace platform {

struct TtfFaces {
    TTF_Font* primary = nullptr;
    TTF_Font* fallback = nullptr;  // may be null or the primary itself
};

// Width in pixels of one line drawn with the faces.
float TtfLineWidth(const TtfFaces& faces, std::string_view line);
// The lines of a text wrapped at wrapPixels (0: only at line feeds).
std::vector<TextLine> TtfLayoutLines(const TtfFaces& faces, std::string_view text, int wrapPixels);
// The rows a line of the primary face takes: the distance between lines, and how much of the face's
// own room above the letters is left out (0 for most faces).
struct TtfLineBox {
    int lineSkip = 0;
    int cutTop = 0;
};
// A face whose metrics leave room for stacked marks (Noto Sans Arabic: over two ems a line) gets a
// box around the letters instead, so an Arabic label fits the box a Latin one of its size fits.
TtfLineBox TtfLineBoxOf(const TtfFaces& faces, int pixelSize);
// Height of a block of that many lines.
int TtfBlockHeight(const TtfFaces& faces, std::size_t lineCount, int pixelSize);
// White glyphs of the lines, each placed by align (0 left, 1 centre, 2 right) in the widest line's
// width, box.lineSkip pixels apart, with box.cutTop pixels left out above the first line; at most
// maxHeight pixels tall when it is above 0. Null when there is nothing to draw.
SDL_Surface* TtfRenderLines(const TtfFaces& faces, const std::vector<TextLine>& lines, int align, const TtfLineBox& box,
                            int maxHeight = 0);

}  // namespace platform
