#pragma once
// Draws the engine's draw list with an SDL renderer: pictures and plain rectangles as triangle meshes
// (so rotation, scale and fills cost nothing special), texts as tinted textures, clipped where a
// scroll area asks, inside the letterboxed canvas.
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/engine/render/ImageMesh.h"
#include "platform/engine/render/Renderer.h"
#include "platform/sdl/SdlScaledCopies.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/SdlTextureCache.h"

struct SDL_Renderer;
struct SDL_Vertex;
struct SDL_Texture;

namespace platform {

class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;

    void Render(const DrawList& list, const CanvasScaler& screen) override;
    // Draws the current scene as it stands and saves it: JPEG for .jpg/.jpeg, PNG otherwise. Nothing of
    // the frames is kept for it: the tree itself is what a screenshot needs.
    bool SaveScreen(const std::filesystem::path& file, bool forceJpeg = false);
    // Draws that list and saves it, as SaveScreen.
    bool SaveList(const DrawList& list, const CanvasScaler& screen, const std::filesystem::path& file,
                  bool forceJpeg = false);
    int FramesRendered() const { return frames; }

    // Colour of the bars around the canvas.
    static constexpr unsigned char BarGrey = 12;

private:
    void Draw(const DrawList& list, const CanvasScaler& screen);
    void DrawImage(const DrawCommand& c, const CanvasScaler& screen);
    void DrawText(const DrawCommand& c, const CanvasScaler& screen);
    // picture: the cache entry when texture is a picture (not a text), for its opacity and scaled copies.
    void DrawMesh(const ImageMesh& mesh, SDL_Texture* texture, const Color& color, const CanvasScaler& screen,
                  bool snapToPixels = false, const SdlTextureCache::Entry* picture = nullptr);
    void ApplyClip(const LayoutRect& clip, const CanvasScaler& screen);
    static bool IsQuadList(const ImageMesh& mesh);
    static bool WithinAPixel(const SdlTextureCache::Entry* picture, const SDL_Rect& src, int textureWidth,
                             int textureHeight, int drawnWidth, int drawnHeight, bool turned);
    SDL_Texture* WhiteTexture();  // plain rectangles are tinted white pixels
    static constexpr int WhiteSide = 4;

    SDL_Renderer* renderer;
    SdlTextureCache textures;
    SdlTextCache texts;
    // Only without a GPU: there scaling costs every pixel of every frame; with one it is free.
    std::unique_ptr<SdlScaledCopies> scaledCopies;
    bool software = false;  // SDL's own rasteriser, whose large textured triangles must be split
    ImageMesh mesh;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> triangles;
    SDL_Texture* white = nullptr;
    int frames = 0;
};

}  // namespace platform
