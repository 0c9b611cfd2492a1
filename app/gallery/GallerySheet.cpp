/*
 * Lays pictures out in a labelled grid on one surface. The constructor fixes the grid's size, each
 * Add fills the next cell from left to right and top to bottom, and Save writes the surface as
 * PNG. Cells are never revisited, so the order of Add calls is the order on the sheet.
 */
#include "app/gallery/GallerySheet.h"

#include <algorithm>

#include "platform/sdl/ImageLibrary.h"

namespace gallery {
namespace {

constexpr int kLabelHeight = 22;

}  // namespace

SurfacePtr MakeSurface(int width, int height) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface) SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    return surface;
}

void DrawFitted(SDL_Surface* picture, const SDL_Rect& source, SDL_Surface* target, const SDL_Rect& box) {
    if (!picture || source.w <= 0 || source.h <= 0) return;
    // The 1.0 keeps small pictures from being enlarged: 200 x 100 in a 100 x 100 box gives 0.5, so
    // 100 x 50.
    const double scale = std::min({box.w / double(source.w), box.h / double(source.h), 1.0});
    const int width = std::max(1, static_cast<int>(source.w * scale)), height = std::max(1, static_cast<int>(source.h * scale));
    SurfacePtr cut = MakeSurface(source.w, source.h);
    SDL_Rect from = source;
    // Without blending the copy takes the alpha values as they are. The picture keeps this mode
    // after the call.
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(picture, &from, cut.get(), nullptr);
    SurfacePtr scaled = MakeSurface(width, height);
    // The stretch needs both surfaces in one 32-bit format, hence the cut made by MakeSurface.
    SDL_SoftStretchLinear(cut.get(), nullptr, scaled.get(), nullptr);
    SDL_SetSurfaceBlendMode(scaled.get(), SDL_BLENDMODE_BLEND);
    SDL_Rect to{box.x + (box.w - width) / 2, box.y + (box.h - height) / 2, width, height};
    SDL_BlitSurface(scaled.get(), nullptr, target, &to);
}

GallerySheet::GallerySheet(int columns, int count, int cellWidth, int cellHeight, TTF_Font* labelFont)
    : columns(std::max(1, columns)), cellWidth(cellWidth), cellHeight(cellHeight), font(labelFont) {
    // Rounds up: 10 pictures in 4 columns take (10 + 3) / 4 = 3 rows.
    const int rows = std::max(1, (count + this->columns - 1) / this->columns);
    sheet = MakeSurface(this->columns * cellWidth, rows * (cellHeight + kLabelHeight));
    // A mid grey shows both light and dark pictures, and transparency as grey.
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, 118, 122, 128, 255));
}

void GallerySheet::Add(SDL_Surface* picture, const SDL_Rect& source, const std::string& label) {
    const int x = (next % columns) * cellWidth, y = (next / columns) * (cellHeight + kLabelHeight);
    // Advances even for a null picture, which leaves a grey cell above its label.
    ++next;
    DrawFitted(picture, source, sheet.get(), {x + 6, y + 6, cellWidth - 12, cellHeight - 12});
    if (!font || label.empty()) return;
    SurfacePtr text(TTF_RenderUTF8_Blended(font, label.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!text) return;
    // A label wider than the cell starts 2 pixels in and loses its right end.
    SDL_Rect to{x + std::max(2, (cellWidth - text->w) / 2), y + cellHeight, std::min(text->w, cellWidth - 4), text->h};
    SDL_Rect from{0, 0, to.w, text->h};
    SDL_BlitSurface(text.get(), &from, sheet.get(), &to);
}

bool GallerySheet::Save(const std::string& file) const { return platform::SavePicturePng(sheet.get(), file.c_str()); }

}  // namespace gallery
