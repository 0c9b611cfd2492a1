/*
 * Loads an SVG document through librsvg and draws it, or one of its elements, on Cairo surfaces.
 * Each object owns one handle, or none when loading failed; queries and drawing accept that empty
 * state and answer with defaults or leave the surface transparent. Element ids are passed without
 * the "#", which is added for librsvg. The drawing methods differ in the viewport they build and
 * in the librsvg call that receives it.
 */
#include "tools/art/SvgRasteriser.h"

#include <librsvg/rsvg.h>

#include <iostream>

namespace art {
namespace {

RsvgHandle* AsHandle(void* handle) { return static_cast<RsvgHandle*>(handle); }

// Takes over the error and frees it, so callers must not use it afterwards. A null error is
// accepted and printed as unknown.
void Report(GError* error, const std::string& what) {
    std::cerr << "art: cannot read SVG " << what << ": " << (error ? error->message : "unknown error") << "\n";
    if (error) g_error_free(error);
}

}  // namespace

SvgRasteriser SvgRasteriser::FromFile(const std::string& path) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
    if (!handle) Report(error, path);
    return SvgRasteriser(handle);
}

SvgRasteriser SvgRasteriser::FromText(const std::string& svgText, const std::string& baseFile) {
    GError* error = nullptr;
    // The stream reads svgText's own bytes without copying them. That holds because the
    // synchronous load below consumes the stream before this function returns.
    GInputStream* stream = g_memory_input_stream_new_from_data(svgText.data(), static_cast<gssize>(svgText.size()), nullptr);
    GFile* base = baseFile.empty() ? nullptr : g_file_new_for_path(baseFile.c_str());
    RsvgHandle* handle = rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    // The references held here are dropped whether or not the load succeeded.
    if (base) g_object_unref(base);
    g_object_unref(stream);
    if (!handle) Report(error, "text");
    return SvgRasteriser(handle);
}

// The source is left without a handle, so only one destructor releases the document.
SvgRasteriser::SvgRasteriser(SvgRasteriser&& other) noexcept : handle(other.handle) { other.handle = nullptr; }

SvgRasteriser& SvgRasteriser::operator=(SvgRasteriser&& other) noexcept {
    // The old document moves into other, whose destructor releases it; assigning an object to
    // itself changes nothing.
    std::swap(handle, other.handle);
    return *this;
}

SvgRasteriser::~SvgRasteriser() {
    if (handle) g_object_unref(AsHandle(handle));
}

bool SvgRasteriser::HasElement(const std::string& elementId) const {
    // The handle test comes first, so an unloaded document has no elements and librsvg is not
    // called with null.
    return handle && rsvg_handle_has_sub(AsHandle(handle), ("#" + elementId).c_str());
}

double SvgRasteriser::AspectRatio() const {
    if (!handle) return 1.0;
    double width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(AsHandle(handle), &width, &height) || height <= 0) {
        // Without a usable pixel size, the ratio comes from the ink of the whole document (the
        // null id) laid out in a 100 x 100 viewport. If that has no height either, the answer is
        // 1.0, which also keeps the division from meeting zero.
        RsvgRectangle viewport{0, 0, 100, 100}, ink{}, logical{};
        if (!rsvg_handle_get_geometry_for_layer(AsHandle(handle), nullptr, &viewport, &ink, &logical, nullptr) ||
            ink.height <= 0)
            return 1.0;
        return ink.width / ink.height;
    }
    return width / height;
}

std::optional<double> SvgRasteriser::ElementAspectRatio(const std::string& elementId) const {
    if (!HasElement(elementId)) return std::nullopt;
    RsvgRectangle ink{}, logical{};
    // The logical rectangle leaves out stroke widths, which the ink rectangle includes, so a thick
    // outline does not alter the ratio.
    if (!rsvg_handle_get_geometry_for_element(AsHandle(handle), ("#" + elementId).c_str(), &ink, &logical, nullptr) ||
        logical.height <= 0)
        return std::nullopt;
    return logical.width / logical.height;
}

Surface SvgRasteriser::Render(int width, int height) const {
    Surface surface = MakeSurface(width, height);
    Context cr = MakeContext(surface.get());
    RenderInto(cr.get(), 0, 0, width, height);
    return surface;
}

void SvgRasteriser::RenderInto(cairo_t* cr, double x, double y, double width, double height) const {
    if (!handle) return;
    const RsvgRectangle viewport{x, y, width, height};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(AsHandle(handle), cr, &viewport, &error)) Report(error, "while drawing");
}

// A missing element gives a transparent surface of the requested size and a message, not null, so
// callers that must tell the difference should ask HasElement first.
Surface SvgRasteriser::RenderElement(const std::string& elementId, int width, int height) const {
    Surface surface = MakeSurface(width, height);
    if (!HasElement(elementId)) {
        std::cerr << "art: no element #" << elementId << "\n";
        return surface;
    }
    Context cr = MakeContext(surface.get());
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    if (!rsvg_handle_render_element(AsHandle(handle), cr.get(), ("#" + elementId).c_str(), &viewport, &error))
        Report(error, "element #" + elementId);
    return surface;
}

std::pair<double, double> SvgRasteriser::PixelSize() const {
    double width = 0, height = 0;
    // With no handle this falls through to the document box, which is then all zeros.
    if (handle && rsvg_handle_get_intrinsic_size_in_pixels(AsHandle(handle), &width, &height)) return {width, height};
    const Box box = DocumentBox();
    return {box.width, box.height};
}

SvgRasteriser::Box SvgRasteriser::DocumentBox() const {
    if (!handle) return {};
    gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
    RsvgLength width{}, height{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(AsHandle(handle), &hasWidth, &width, &hasHeight, &height, &hasViewBox,
                                         &viewBox);
    // The viewBox comes first because it defines the coordinates in which elements are placed; its
    // origin need not be 0,0.
    if (hasViewBox) return {viewBox.x, viewBox.y, viewBox.width, viewBox.height};
    double pixelWidth = 0, pixelHeight = 0;
    rsvg_handle_get_intrinsic_size_in_pixels(AsHandle(handle), &pixelWidth, &pixelHeight);
    return {0, 0, pixelWidth, pixelHeight};
}

Surface SvgRasteriser::RenderElementInCell(const std::string& elementId, double cellX, double cellY, double cellWidth,
                                           double cellHeight, int width, int height) const {
    Surface surface = MakeSurface(width, height);
    if (!HasElement(elementId)) {
        std::cerr << "art: no element #" << elementId << "\n";
        return surface;
    }
    const Box document = DocumentBox();
    // The cell's sides are divisors and must not be zero.
    const double scaleX = width / cellWidth, scaleY = height / cellHeight;
    // The viewport places the whole document so that the cell's corner lands on the surface's
    // origin. For a viewBox of 0 0 1000 600 and a cell at x 100, 100 wide, drawn 200 wide, the
    // scale is 2, the viewport starts at -200 and is 2000 wide, and document x 100 falls on -200 +
    // 100 * 2 = 0. The surface's edges cut off the rest.
    const RsvgRectangle viewport{-(cellX - document.x) * scaleX, -(cellY - document.y) * scaleY,
                                 document.width * scaleX, document.height * scaleY};
    Context cr = MakeContext(surface.get());
    GError* error = nullptr;
    // Rendering as a layer keeps the element at its place in the document, which the viewport
    // above relies on; rsvg_handle_render_element would refit it to the viewport instead.
    if (!rsvg_handle_render_layer(AsHandle(handle), cr.get(), ("#" + elementId).c_str(), &viewport, &error))
        Report(error, "element #" + elementId);
    return surface;
}

}  // namespace art
