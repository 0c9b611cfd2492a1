#pragma once
// Pictures by resource path, loaded once with SDL2_image and kept as textures. A picture that cannot
// be loaded is logged once and then drawn as nothing.
#include <map>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

class SdlTextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // null: missing
        int width = 0, height = 0;
        bool opaque = false;  // no transparent pixel anywhere: drawn without blending when untinted
    };

    explicit SdlTextureCache(SDL_Renderer* renderer);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    const Entry& Get(std::string_view resourcePath);
    void Clear();

private:
    SDL_Texture* TextureStraightFrom(SDL_Surface* surface);

    SDL_Renderer* renderer;
    bool software = false;  // textures are plain memory: decoded pixels go straight into them
    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace platform
