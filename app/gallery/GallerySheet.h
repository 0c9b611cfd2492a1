#pragma once
// One gallery sheet: pictures in a grid of equal cells with their names under them, drawn into an SDL
// surface and saved as PNG.
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>

namespace gallery {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// An ARGB surface of that size, cleared to transparent.
SurfacePtr MakeSurface(int width, int height);
// Scales with linear filtering and blends onto the target, keeping the picture's proportions.
void DrawFitted(SDL_Surface* picture, const SDL_Rect& source, SDL_Surface* target, const SDL_Rect& box);

class GallerySheet {
public:
    GallerySheet(int columns, int count, int cellWidth, int cellHeight, TTF_Font* labelFont);

    void Add(SDL_Surface* picture, const SDL_Rect& source, const std::string& label);
    SDL_Surface* Surface() const { return sheet.get(); }
    bool Save(const std::string& file) const;

private:
    int columns, cellWidth, cellHeight, next = 0;
    TTF_Font* font;
    SurfacePtr sheet;
};

}  // namespace gallery
