#pragma once
// A whole texture file drawn with a texture-coordinate rectangle (0..1), for pictures that are not
// cut from sprite tables (captured screens, avatars from files).
#include <string>

#include "platform/engine/LayoutRect.h"
#include "platform/engine/components/Graphic.h"

namespace platform {

class RawImage : public Graphic {
public:
    RawImage() { SetBuiltin(BuiltinKind::RawImage); }
    std::string_view KindName() const override { return "RawImage"; }

    const std::string& Texture() const { return texture; }
    void SetTexture(std::string path) { texture = std::move(path); }
    const LayoutRect& UvRect() const { return uvRect; }
    void SetUvRect(const LayoutRect& uv) { uvRect = uv; }

private:
    std::string texture;
    LayoutRect uvRect{0, 0, 1, 1};
};

}  // namespace platform
