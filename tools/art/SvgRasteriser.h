#pragma once
// librsvg front end: an SVG document (plain or gzipped) or one element of it, drawn at a chosen size.
// Text goes through Pango and fontconfig, so Arabic is shaped and laid out right to left.
#include <optional>
#include <string>
#include <utility>

#include "tools/art/Surface.h"

namespace art {

class SvgRasteriser {
public:
    // A file or text that librsvg cannot read gives a rasteriser whose Ok() is false; the reason goes to stderr.
    static SvgRasteriser FromFile(const std::string& path);
    // baseFile resolves relative image references inside the text.
    static SvgRasteriser FromText(const std::string& svgText, const std::string& baseFile = "");

    SvgRasteriser(SvgRasteriser&& other) noexcept;
    SvgRasteriser& operator=(SvgRasteriser&& other) noexcept;
    SvgRasteriser(const SvgRasteriser&) = delete;
    SvgRasteriser& operator=(const SvgRasteriser&) = delete;
    ~SvgRasteriser();

    bool Ok() const { return handle != nullptr; }
    bool HasElement(const std::string& elementId) const;
    // Width over height of the document, or of one element's ink bounds.
    double AspectRatio() const;
    std::optional<double> ElementAspectRatio(const std::string& elementId) const;

    // The whole document fitted into width x height.
    Surface Render(int width, int height) const;
    // One element ("club_1") scaled so that its bounds fill width x height.
    Surface RenderElement(const std::string& elementId, int width, int height) const;
    // One element drawn where it sits in the document, showing only the cell (in document units) scaled
    // to width x height. Decks whose cards hold far-reaching references are cut this way.
    Surface RenderElementInCell(const std::string& elementId, double cellX, double cellY, double cellWidth,
                                double cellHeight, int width, int height) const;
    // The document's own size in pixels (its width and height attributes, else its viewBox).
    std::pair<double, double> PixelSize() const;
    // The document's user-space rectangle (its viewBox, else its width and height).
    struct Box {
        double x = 0, y = 0, width = 0, height = 0;
    };
    Box DocumentBox() const;
    // The whole document fitted into a rectangle of an existing drawing.
    void RenderInto(cairo_t* cr, double x, double y, double width, double height) const;

private:
    explicit SvgRasteriser(void* handle) : handle(handle) {}
    void* handle = nullptr;  // RsvgHandle*
};

}  // namespace art
