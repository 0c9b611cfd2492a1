/*
 * Moves pictures between files and Cairo's 32-bit pixels, and measures, trims and places them in
 * memory. PNG goes through Cairo itself and JPEG through a GdkPixbuf copied pixel by pixel; the
 * file extension picks the route for both reading and writing. The box found by the ink search can
 * be handed to the crop, which paints it into a new surface owned by the caller. Code that touches
 * raw pixels flushes the surface first, because Cairo may still hold drawing that has not reached
 * memory.
 */
#include "tools/art/Surface.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>

namespace art {

// Sizes below 1 are raised to 1, so a request for 0 x 5 gives a 1 x 5 surface. Cairo clears a new
// image surface, so it starts fully transparent.
Surface MakeSurface(int width, int height) {
    return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, width), std::max(1, height)));
}

Context MakeContext(cairo_surface_t* surface) { return Context(cairo_create(surface)); }

int Width(cairo_surface_t* surface) { return cairo_image_surface_get_width(surface); }
int Height(cairo_surface_t* surface) { return cairo_image_surface_get_height(surface); }

bool WritePng(cairo_surface_t* surface, const std::string& path) {
    std::error_code ec;
    const auto folder = std::filesystem::path(path).parent_path();
    // With an error code this call does not throw; a folder that could not be made shows up as a
    // failed write below.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    cairo_surface_flush(surface);
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::cerr << "art: cannot write " << path << "\n";
        return false;
    }
    return true;
}

namespace {

bool IsJpegPath(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    // The cast to unsigned char matters because tolower is undefined for negative values, which
    // bytes above 127 become where char is signed.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".jpg" || ext == ".jpeg";
}

}  // namespace

bool WriteJpeg(cairo_surface_t* surface, const std::string& path, int quality) {
    std::error_code ec;
    const auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    cairo_surface_flush(surface);
    const int width = Width(surface), height = Height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // FALSE means no alpha, so a pixel takes 3 bytes. A new pixbuf is not cleared; the loops below
    // give every pixel its value.
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
    if (!pixbuf) {
        std::cerr << "art: cannot write " << path << "\n";
        return false;
    }
    const int rowstride = gdk_pixbuf_get_rowstride(pixbuf);
    guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
    for (int y = 0; y < height; ++y) {
        // Both strides count bytes and may include padding at the end of a row, so rows are found
        // by stride and not by width. Widening to ptrdiff_t keeps the product from overflowing int
        // in large pictures.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        guchar* out = pixels + static_cast<std::ptrdiff_t>(y) * rowstride;
        // A pixel is one native-endian word, 0xAARRGGBB, so 0xFF336699 is written as the bytes
        // 0x33, 0x66, 0x99. The casts to guchar drop the higher bits.
        for (int x = 0; x < width; ++x) {
            // Cairo keeps colour premultiplied; an opaque picture reads the same either way.
            out[3 * x] = static_cast<guchar>(row[x] >> 16);
            out[3 * x + 1] = static_cast<guchar>(row[x] >> 8);
            out[3 * x + 2] = static_cast<guchar>(row[x]);
        }
    }
    const std::string q = std::to_string(quality);
    GError* error = nullptr;
    // Save options are key and value strings closed by nullptr, which is why the quality was
    // turned into text.
    const bool saved = gdk_pixbuf_save(pixbuf, path.c_str(), "jpeg", &error, "quality", q.c_str(), nullptr);
    // Released before the result is examined, so success and failure both free it.
    g_object_unref(pixbuf);
    if (!saved) {
        std::cerr << "art: cannot write " << path << ": " << (error ? error->message : "unknown error") << "\n";
        if (error) g_error_free(error);
        return false;
    }
    return true;
}

bool WritePicture(cairo_surface_t* surface, const std::string& path, int jpegQuality) {
    return IsJpegPath(path) ? WriteJpeg(surface, path, jpegQuality) : WritePng(surface, path);
}

Surface ReadPicture(const std::string& path) {
    // Any extension other than .jpg or .jpeg, in either case, is read as PNG.
    if (!IsJpegPath(path)) return ReadPng(path);
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(path.c_str(), nullptr);
    if (!pixbuf) return nullptr;
    const int width = gdk_pixbuf_get_width(pixbuf), height = gdk_pixbuf_get_height(pixbuf);
    // The pixel step follows the channel count, so a fourth channel is skipped: with 3 channels
    // pixel 2 starts at byte 6, with 4 at byte 8.
    const int channels = gdk_pixbuf_get_n_channels(pixbuf), rowstride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
    Surface surface = MakeSurface(width, height);
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        const guchar* in = pixels + static_cast<std::ptrdiff_t>(y) * rowstride;
        // Alpha is forced to 255, which makes premultiplied and plain colour equal, so the
        // channels can be copied unchanged.
        for (int x = 0; x < width; ++x)
            row[x] = 0xFF000000u | (uint32_t{in[channels * x]} << 16) | (uint32_t{in[channels * x + 1]} << 8) |
                     in[channels * x + 2];
    }
    // Tells Cairo that the pixels were changed behind its back; without it, later drawing could
    // use stale cached content.
    cairo_surface_mark_dirty(surface.get());
    g_object_unref(pixbuf);
    return surface;
}

std::optional<std::pair<int, int>> PictureSize(const std::string& path) {
    int width = 0, height = 0;
    if (!gdk_pixbuf_get_file_info(path.c_str(), &width, &height) || width <= 0 || height <= 0) return std::nullopt;
    return std::make_pair(width, height);
}

Surface ReadPng(const std::string& path) {
    Surface surface(cairo_image_surface_create_from_png(path.c_str()));
    // On failure Cairo returns a surface in an error state, not a null pointer, so the status has
    // to be asked. The smart pointer frees that surface on the way out.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return surface;
}

std::optional<PixelBox> InkBounds(cairo_surface_t* surface, int alphaThreshold) {
    cairo_surface_flush(surface);
    const int width = Width(surface), height = Height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // The limits start inside out, so the first inked pixel sets all four, and right stays -1 when
    // there is none.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            // Alpha is the top byte and must exceed the threshold: at the default 8, alpha 8 is
            // ignored and 9 counts as ink.
            if (static_cast<int>(row[x] >> 24) <= alphaThreshold) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return std::nullopt;
    // Right and bottom are inclusive, hence the +1: ink in columns 3 to 7 is 5 wide.
    return PixelBox{left, top, right - left + 1, bottom - top + 1};
}

Surface Crop(cairo_surface_t* surface, PixelBox box, int margin) {
    Surface out = MakeSurface(box.width + 2 * margin, box.height + 2 * margin);
    Context cr = MakeContext(out.get());
    // Shifts the picture so that the box's corner lands at (margin, margin): with box.x 20 and
    // margin 4 the offset is -16, and column 20 falls on column 4. The margin shows whatever the
    // picture has around the box.
    cairo_set_source_surface(cr.get(), surface, margin - box.x, margin - box.y);
    cairo_paint(cr.get());
    return out;
}

void PaintFitted(cairo_t* cr, cairo_surface_t* picture, double x, double y, double width, double height) {
    // The smaller ratio wins, so both sides fit. A 200 x 50 picture in a 100 x 100 box gets
    // min(0.5, 2) = 0.5, is drawn 100 x 25 and starts 37.5 below the top. Small pictures are
    // enlarged the same way.
    const double scale = std::min(width / Width(picture), height / Height(picture));
    const double drawnWidth = Width(picture) * scale, drawnHeight = Height(picture) * scale;
    cairo_save(cr);
    // Translating before scaling keeps the offset in the caller's units; the save and restore
    // around it leave the caller's transformation and source as they were.
    cairo_translate(cr, x + (width - drawnWidth) / 2, y + (height - drawnHeight) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture, 0, 0);
    // The filter belongs to the source pattern, so it can only be set once the picture is the
    // source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace art
