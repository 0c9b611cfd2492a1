#pragma once
// Cairo image surfaces as the art build passes them around: owned, ARGB32, written and read as PNG, or
// as JPEG for large opaque pictures (the table cloths), where a photo codec is a tenth of the size.
#include <cairo.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace art {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
};

Surface MakeSurface(int width, int height);
Context MakeContext(cairo_surface_t* surface);
int Width(cairo_surface_t* surface);
int Height(cairo_surface_t* surface);

// Creates the folder of the file when needed; false (and a message on stderr) when writing fails.
bool WritePng(cairo_surface_t* surface, const std::string& path);
// The same for an opaque picture as JPEG at that quality (0 to 100); alpha is dropped.
bool WriteJpeg(cairo_surface_t* surface, const std::string& path, int quality);
// PNG or JPEG (at that quality) by the file's extension, as WritePng.
bool WritePicture(cairo_surface_t* surface, const std::string& path, int jpegQuality);
// Null when the file is missing or not a PNG.
Surface ReadPng(const std::string& path);
// A PNG or a JPEG; null when missing or unreadable.
Surface ReadPicture(const std::string& path);
// Width and height from the file's header; nullopt when it is not a picture.
std::optional<std::pair<int, int>> PictureSize(const std::string& path);

// Smallest rectangle holding every pixel whose alpha is above the threshold; nullopt for an empty picture.
std::optional<PixelBox> InkBounds(cairo_surface_t* surface, int alphaThreshold = 8);
// The box grown by margin on every side (transparent where it leaves the picture).
Surface Crop(cairo_surface_t* surface, PixelBox box, int margin);
// Paints the picture scaled uniformly to fit inside the box, centred.
void PaintFitted(cairo_t* cr, cairo_surface_t* picture, double x, double y, double width, double height);

}  // namespace art
