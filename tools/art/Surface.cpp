#include "tools/art/Surface.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace art {

Surface MakeSurface(int width, int height) {
    return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, width), std::max(1, height)));
}

Context MakeContext(cairo_surface_t* surface) { return Context(cairo_create(surface)); }

int Width(cairo_surface_t* surface) { return cairo_image_surface_get_width(surface); }
int Height(cairo_surface_t* surface) { return cairo_image_surface_get_height(surface); }

bool WritePng(cairo_surface_t* surface, const std::string& path) {
    std::error_code ec;
    const auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    cairo_surface_flush(surface);
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::cerr << "art: cannot write " << path << "\n";
        return false;
    }
    return true;
}

Surface ReadPng(const std::string& path) {
    Surface surface(cairo_image_surface_create_from_png(path.c_str()));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return surface;
}

std::optional<PixelBox> InkBounds(cairo_surface_t* surface, int alphaThreshold) {
    cairo_surface_flush(surface);
    const int width = Width(surface), height = Height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            if (static_cast<int>(row[x] >> 24) <= alphaThreshold) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return std::nullopt;
    return PixelBox{left, top, right - left + 1, bottom - top + 1};
}

Surface Crop(cairo_surface_t* surface, PixelBox box, int margin) {
    Surface out = MakeSurface(box.width + 2 * margin, box.height + 2 * margin);
    Context cr = MakeContext(out.get());
    cairo_set_source_surface(cr.get(), surface, margin - box.x, margin - box.y);
    cairo_paint(cr.get());
    return out;
}

void PaintFitted(cairo_t* cr, cairo_surface_t* picture, double x, double y, double width, double height) {
    const double scale = std::min(width / Width(picture), height / Height(picture));
    const double drawnWidth = Width(picture) * scale, drawnHeight = Height(picture) * scale;
    cairo_save(cr);
    cairo_translate(cr, x + (width - drawnWidth) / 2, y + (height - drawnHeight) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace art
