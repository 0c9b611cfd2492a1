/*
 * Finds a picture's pixel size from the first bytes of its file and caches the answer by resource
 * path. SizeOf resolves the path, reads the head of the file and hands it to FromHeader, which
 * recognises PNG and JPEG by their opening bytes and reads the big-endian dimensions. Failures are
 * cached as well, so a picture that appears later under the same path is not noticed.
 */
#include "platform/engine/PictureSizes.h"

#include <fmt/format.h>

#include <fstream>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// Goes through unsigned char because plain char may be signed, and 0xFF would then widen to a huge
// value.
unsigned Byte(std::string_view b, std::size_t i) {
    return static_cast<unsigned char>(b[i]);
}
unsigned BigEndian16(std::string_view b, std::size_t i) {
    return Byte(b, i) << 8 | Byte(b, i + 1);
}
unsigned BigEndian32(std::string_view b, std::size_t i) {
    return BigEndian16(b, i) << 16 | BigEndian16(b, i + 2);
}

// Enough of a file for the headers: PNG's is at the start; a JPEG frame header follows its metadata.
constexpr std::size_t HeaderBytes = 256 * 1024;

}  // namespace

std::optional<Vec2> PictureSizes::FromHeader(std::string_view b) {
    static constexpr std::string_view PngSignature("\x89PNG\r\n\x1a\n", 8);
    if (b.size() >= 24 && b.substr(0, 8) == PngSignature && b.substr(12, 4) == "IHDR") {
        const unsigned w = BigEndian32(b, 16), h = BigEndian32(b, 20);
        if (w == 0 || h == 0 || w > 65535 || h > 65535) return std::nullopt;
        return Vec2(static_cast<float>(w), static_cast<float>(h));
    }
    if (b.size() >= 4 && Byte(b, 0) == 0xFF && Byte(b, 1) == 0xD8) {
        // Walk the segments to the first start-of-frame marker.
        std::size_t i = 2;
        while (i + 4 <= b.size()) {
            if (Byte(b, i) != 0xFF) return std::nullopt;
            const unsigned marker = Byte(b, i + 1);
            if (marker == 0xFF) {
                ++i;  // fill byte
                continue;
            }
            // These markers stand alone without a length field, so just their two bytes are
            // skipped.
            if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
                i += 2;
                continue;
            }
            const unsigned length = BigEndian16(b, i + 2);
            if (length < 2) return std::nullopt;
            const bool startOfFrame =
                marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (startOfFrame) {
                if (i + 9 > b.size()) return std::nullopt;
                const unsigned h = BigEndian16(b, i + 5), w = BigEndian16(b, i + 7);
                if (w == 0 || h == 0) return std::nullopt;
                return Vec2(static_cast<float>(w), static_cast<float>(h));
            }
            // The length counts its own two bytes but not the marker's: a segment at offset 2 with
            // length 16 leads to offset 20.
            i += 2 + length;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> PictureSizes::SizeOf(std::string_view resourcePath) {
    if (auto it = known.find(resourcePath); it != known.end()) return it->second;
    std::optional<Vec2> size;
    if (const auto file = Resources().Find(resourcePath)) {
        std::ifstream in(*file, std::ios::binary);
        std::string head(HeaderBytes, '\0');
        // A file shorter than the buffer puts the stream in a failed state, but gcount still tells
        // how many bytes arrived; it is 0 if the file did not open.
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        head.resize(static_cast<std::size_t>(in.gcount()));
        size = FromHeader(head);
        if (!size) LogWarning(fmt::format("Picture \"{}\" has no size we can read", resourcePath));
    } else {
        LogWarning(fmt::format("Picture \"{}\" not found; its natural size is unknown", resourcePath));
    }
    known.emplace(std::string(resourcePath), size);
    return size;
}

}  // namespace platform
