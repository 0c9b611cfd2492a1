#pragma once
// The pixel size of picture resources, read from their PNG or JPEG headers (nothing decoded), so an
// image can take its picture's natural size in any backend, headless included.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Singleton.h"
#include "platform/engine/Vec2.h"

namespace platform {

class PictureSizes : public Singleton<PictureSizes> {
public:
    // Nothing (logged once) for a missing or unreadable picture.
    std::optional<Vec2> SizeOf(std::string_view resourcePath);

    // From the bytes of a PNG or JPEG file.
    static std::optional<Vec2> FromHeader(std::string_view bytes);

private:
    std::map<std::string, std::optional<Vec2>, std::less<>> known;
};

}  // namespace platform
