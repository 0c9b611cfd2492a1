/*
 * Paints a lit felt cloth pixel by pixel, straight into the memory of a cairo image surface. For
 * each pixel, several layers of noise are summed into one brightness factor, a lamp falloff scales
 * it, and the result multiplies the base colour. The noise comes from hashing coordinates with a
 * seed and uses no random generator, so the same style gives the same picture.
 */
#include "tools/art/FeltPainter.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// Unsigned arithmetic keeps the wrap-around well defined, also for the negative coordinates that
// the fibre noise passes in.
uint32_t Hash(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// Keeps the low 24 bits and divides by their largest value, so both 0 and 1 can occur.
double Unit(int x, int y, uint32_t seed) { return (Hash(x, y, seed) & 0xffffff) / double(0xffffff); }

// Smoothly interpolated lattice noise in 0..1.
double ValueNoise(double x, double y, uint32_t seed) {
    // Floor is needed because x may be negative: -0.3 belongs to cell -1 with fraction 0.7, where
    // a plain cast would give cell 0.
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    double fx = x - x0, fy = y - y0;
    // Easing flattens the slope at the cell borders, which would otherwise show as creases; 0.25
    // becomes about 0.156.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    const double a = Unit(x0, y0, seed), b = Unit(x0 + 1, y0, seed);
    const double c = Unit(x0, y0 + 1, seed), d = Unit(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Adds finer and weaker layers, then divides by the summed weights to return to 0..1; four octaves
// weigh 0.9375 in total. At least one octave is required, or the division is by zero.
double Fractal(double x, double y, uint32_t seed, int octaves) {
    double sum = 0, amplitude = 0.5, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(x, y, seed + static_cast<uint32_t>(i) * 7919u) * amplitude;
        total += amplitude;
        x *= 2.03;
        y *= 2.03;
        amplitude *= 0.5;
    }
    return sum / total;
}

double SmoothStep(double edge0, double edge1, double v) {
    const double t = std::clamp((v - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

}  // namespace

Surface FeltPainter::Paint(const FeltStyle& style) {
    Surface surface = MakeSurface(style.width, style.height);
    // Cairo requires a flush before its pixels are touched directly, and the mark_dirty call
    // afterwards.
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    const double baseR = ((style.colour >> 16) & 0xff) / 255.0;
    const double baseG = ((style.colour >> 8) & 0xff) / 255.0;
    const double baseB = (style.colour & 0xff) / 255.0;
    const double cx = style.width / 2.0, cy = style.height * 0.46;

    for (int y = 0; y < style.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < style.width; ++x) {
            // Large soft clouds where the nap lies differently.
            const double mottle = Fractal(x / 260.0, y / 260.0, style.seed, 4) - 0.5;
            // Short fibres: noise stretched along two crossing directions, like a woven cloth seen close.
            const double fibreA = ValueNoise((x + y) / 1.6, (x - y) / 9.0, style.seed + 11) - 0.5;
            const double fibreB = ValueNoise((x - y) / 1.6, (x + y) / 9.0, style.seed + 23) - 0.5;
            const double grain = Unit(x, y, style.seed + 37) - 0.5;
            // The noise terms can add up to 0.08, 0.10 and 0.035 either way, so shade stays within
            // about 0.785 to 1.215.
            double shade = 1.0 + mottle * 0.16 + (fibreA + fibreB) * 0.10 + grain * 0.07;

            // Lamp above the middle of the table, falling off into a dark rim.
            const double dx = (x - cx) / (style.width * 0.62), dy = (y - cy) / (style.height * 0.66);
            const double distance = std::sqrt(dx * dx + dy * dy);
            // The factor is 1.12 under the lamp and falls to about 0.50 in the bottom corners.
            shade *= 1.12 - 0.22 * SmoothStep(0.0, 0.75, distance) - 0.42 * SmoothStep(0.55, 1.25, distance);

            auto channel = [&](double base) {
                // Clamping comes before the conversion, since a value above 255 would spill into
                // the neighbouring channel; adding 0.5 rounds to nearest.
                return static_cast<uint32_t>(std::clamp(base * shade, 0.0, 1.0) * 255.0 + 0.5);
            };
            row[x] = 0xff000000u | (channel(baseR) << 16) | (channel(baseG) << 8) | channel(baseB);
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

}  // namespace art
