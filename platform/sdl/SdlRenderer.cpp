#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/render/DrawListBuilder.h"
#include "platform/engine/render/WindowBleed.h"
#include "platform/sdl/ImageLibrary.h"
#include "platform/sdl/SdlPicturePrefetch.h"
#include "platform/sdl/SoftwareTriangles.h"

namespace platform {
namespace {

SDL_Color ToSdl(const Color& c) {
    return {static_cast<Uint8>(Color::ToByte(c.r)), static_cast<Uint8>(Color::ToByte(c.g)),
            static_cast<Uint8>(Color::ToByte(c.b)), static_cast<Uint8>(Color::ToByte(c.a))};
}

// Text sizes in layout units become whole pixels for the current window and element scale.
float ElementScale(const Transform2D& world) {
    // Text has one size, so uneven scales are averaged geometrically: 2 and 0.5 give 1. The
    // absolute value keeps a mirrored element from asking for the root of a negative number.
    const Vec2 axes = world.AxisScale();
    return std::sqrt(std::fabs(axes.x * axes.y));
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer_) : renderer(renderer_), textures(renderer_), texts(renderer_) {
    SDL_RendererInfo info{};
    software = SDL_GetRendererInfo(renderer, &info) == 0 &&
               ((info.flags & SDL_RENDERER_SOFTWARE) != 0 || std::string_view(info.name) == "software");
    if (software && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0)
        scaledCopies = std::make_unique<SdlScaledCopies>(renderer);
}

SdlRenderer::~SdlRenderer() {
    picture_prefetch::Discard();
    scaledCopies.reset();  // before the pictures they copy
    if (white) SDL_DestroyTexture(white);
}

void SdlRenderer::Render(const DrawList& list, const CanvasScaler& screen) {
    Draw(list, screen);
    SDL_RenderPresent(renderer);
    if (frames == 0) {
        // How long a player waits for the first screen, for the log and the start-up benchmark.
        LogInfo(fmt::format("First frame drawn {} ms after the window system started", SDL_GetTicks64()));
        // What the first frame drew is what the next launch decodes ahead.
        picture_prefetch::Remember(textures.StopNoting());
    }
    textures.EndFrame();
    texts.EndFrame();
    if (scaledCopies) scaledCopies->EndFrame();
    ++frames;
}

void SdlRenderer::Draw(const DrawList& list, const CanvasScaler& screen) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, BarGrey, BarGrey, BarGrey, 255);
    SDL_RenderClear(renderer);
    for (const DrawCommand& c : list.commands) {
        // Such an alpha is far below one step of 255. A text's outline is multiplied by the same
        // alpha, so skipping the whole command loses nothing visible.
        if (c.color.a <= 0.001f) continue;
        if (BleedsIntoBars(c)) {
            SDL_RenderSetClipRect(renderer, nullptr);
            DrawImage(BledToWindow(c, screen), screen);
            continue;
        }
        ApplyClip(c.hasClip ? c.clip : BledToWindow(c, screen).rect, screen);
        if (c.kind == DrawCommand::Kind::Image)
            DrawImage(c, screen);
        else
            DrawText(c, screen);
    }
    // The clip is renderer state and would otherwise carry over from the last command into
    // whatever is drawn next.
    SDL_RenderSetClipRect(renderer, nullptr);
}

// Canvas y grows upwards and window y downwards, so the top of the clip is y plus height. A width
// or height that comes out as zero or less becomes one pixel, never an empty rectangle.
void SdlRenderer::ApplyClip(const LayoutRect& clip, const CanvasScaler& screen) {
    const Vec2 topLeft = screen.CanvasToWindow({clip.x, clip.y + clip.height});
    const Vec2 bottomRight = screen.CanvasToWindow({clip.x + clip.width, clip.y});
    const SDL_Rect r{static_cast<int>(std::floor(topLeft.x)), static_cast<int>(std::floor(topLeft.y)),
                     std::max(1, static_cast<int>(std::ceil(bottomRight.x - topLeft.x))),
                     std::max(1, static_cast<int>(std::ceil(bottomRight.y - topLeft.y)))};
    SDL_RenderSetClipRect(renderer, &r);
}

// Accepts only the index pattern 0 1 2 0 2 3, then 4 5 6 4 6 7 and so on, with four vertices to
// six indices. It checks the order of the indices, not the shape: DrawMesh relies on the corners
// running from lower left to lower right, upper right and upper left.
bool SdlRenderer::IsQuadList(const ImageMesh& m) {
    if (m.indices.size() % 6 != 0 || m.vertices.size() * 6 != m.indices.size() * 4) return false;
    for (std::size_t i = 0; i < m.indices.size(); i += 6) {
        const int b = static_cast<int>(i / 6 * 4);
        const int expected[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
        for (int k = 0; k < 6; ++k)
            if (m.indices[i + k] != expected[k]) return false;
    }
    return true;
}

// A whole see-through picture drawn upright within a pixel of its own size: a copy made for the height
// it is drawn at, or a size that rounds either way. Opaque pictures keep their exact size, so that a
// cloth always reaches the window's edges.
bool SdlRenderer::WithinAPixel(const SdlTextureCache::Entry* picture, const SDL_Rect& src, int textureWidth,
                               int textureHeight, int drawnWidth, int drawnHeight, bool turned) {
    if (!picture || picture->opaque || turned) return false;
    if (src.x != 0 || src.y != 0 || src.w != textureWidth || src.h != textureHeight) return false;
    return (drawnWidth != src.w || drawnHeight != src.h) && std::abs(drawnWidth - src.w) <= 1 &&
           std::abs(drawnHeight - src.h) <= 1;
}

SDL_Texture* SdlRenderer::WhiteTexture() {
    if (!white) {
        white = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, WhiteSide, WhiteSide);
        const std::vector<Uint32> pixels(WhiteSide * WhiteSide, 0xFFFFFFFF);
        if (white) {
            SDL_UpdateTexture(white, nullptr, pixels.data(), WhiteSide * 4);
            SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);
        }
    }
    return white;
}

void SdlRenderer::DrawMesh(const ImageMesh& m, SDL_Texture* texture, const Color& color, const CanvasScaler& screen,
                           bool snapToPixels, const SdlTextureCache::Entry* picture) {
    if (m.indices.empty()) return;
    const SDL_Color tint = ToSdl(color);
    if (IsQuadList(m)) {
        // Rectangles go through the copy path: it rotates and flips, and it is the path every renderer
        // draws reliably (the software renderer's triangles fail on some scaled rectangles).
        SDL_Texture* source = texture ? texture : WhiteTexture();
        if (!source) return;
        int tw = 1, th = 1;
        SDL_QueryTexture(source, nullptr, nullptr, &tw, &th);
        // An opaque picture drawn untinted needs no blending: the cloth behind everything is a plain copy.
        const SDL_BlendMode blend =
            picture && picture->opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        for (std::size_t b = 0; b + 3 < m.vertices.size(); b += 4) {
            const Vec2 p0 = screen.CanvasToWindow(m.vertices[b].position);      // lower left
            const Vec2 p1 = screen.CanvasToWindow(m.vertices[b + 1].position);  // lower right
            const Vec2 p2 = screen.CanvasToWindow(m.vertices[b + 2].position);  // upper right
            const Vec2 p3 = screen.CanvasToWindow(m.vertices[b + 3].position);  // upper left
            const Vec2 ex = p1 - p0, ey = p3 - p0;
            const float w = ex.Length(), h = ey.Length();
            if (w < 0.01f || h < 0.01f) continue;
            // Upright in a y-down window, the up edge turns anticlockwise from the bottom edge.
            const bool mirrored = ex.x * ey.y - ex.y * ey.x > 0;
            const double angle = std::atan2(ex.y, ex.x) * 180.0 / 3.14159265358979323846;
            Vec2 centre = (p0 + p2) * 0.5f;
            SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
            if (snapToPixels) {
                // A text made at the pixel size it is drawn at: whole pixels copy it without filtering.
                dst = {std::round(dst.x), std::round(dst.y), std::round(dst.w), std::round(dst.h)};
            }
            if (!texture && std::fabs(angle) < 1e-3) {
                // A plain upright rectangle is a fill, not a one-pixel picture stretched over it.
                SDL_SetRenderDrawBlendMode(renderer, tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, tint.r, tint.g, tint.b, tint.a);
                SDL_RenderFillRectF(renderer, &dst);
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                continue;
            }
            const Vec2 uvTop = m.vertices[b + 3].uv, uvBottom = m.vertices[b + 1].uv;
            SDL_Rect src{static_cast<int>(std::lround(std::min(uvTop.x, uvBottom.x) * tw)),
                         static_cast<int>(std::lround(std::min(uvTop.y, uvBottom.y) * th)),
                         static_cast<int>(std::lround(std::fabs(uvBottom.x - uvTop.x) * tw)),
                         static_cast<int>(std::lround(std::fabs(uvBottom.y - uvTop.y) * th))};
            if (src.w <= 0 || src.h <= 0) continue;
            SDL_Texture* drawn = source;
            // A plain rectangle takes the white texture's middle: the pixels a filtered or turned copy
            // reads around it are white as well, not the memory beyond a single pixel.
            static constexpr SDL_Rect WhiteMiddle{1, 1, WhiteSide - 2, WhiteSide - 2};
            const SDL_Rect* part = texture ? &src : &WhiteMiddle;
            double turn = angle;
            SDL_RendererFlip flip = mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
            SDL_BlendMode drawnBlend = blend;
            const bool turned = std::fabs(angle) >= 1e-3 || mirrored;
            // An upright copy takes whole pixels from its rounded edges, not from its rounded centre and
            // size, so the pieces of a sliced frame meet without a seam.
            const SDL_FRect edges{std::round(dst.x), std::round(dst.y), std::round(dst.x + dst.w) - std::round(dst.x),
                                  std::round(dst.y + dst.h) - std::round(dst.y)};
            int pw = static_cast<int>(turned ? std::lround(dst.w) : edges.w);
            int ph = static_cast<int>(turned ? std::lround(dst.h) : edges.h);
            if (WithinAPixel(picture, src, tw, th, pw, ph, turned)) {
                // The same to the eye, and a plain copy instead of a filtered one made to measure.
                dst = {std::round(centre.x - src.w / 2.0f), std::round(centre.y - src.h / 2.0f),
                       static_cast<float>(src.w), static_cast<float>(src.h)};
                pw = src.w;
                ph = src.h;
            } else if (picture && !turned && pw == src.w && ph == src.h) {
                // Its own size in whole pixels: a plain copy. A size a hair short of it (the float
                // error of a transform) would be cut a pixel short by the renderer, and filtered.
                dst = edges;
            }
            if (scaledCopies && picture && (pw != src.w || ph != src.h || turned)) {
                const SdlScaledCopies::Kept kept = scaledCopies->Get(source, src, pw, ph, angle, flip);
                if (kept.texture) {
                    // Made to measure: upright, whole pixels, a plain pixel copy.
                    drawn = kept.texture;
                    part = nullptr;
                    dst = turned ? SDL_FRect{std::round(centre.x - kept.width / 2.0f),
                                             std::round(centre.y - kept.height / 2.0f), static_cast<float>(kept.width),
                                             static_cast<float>(kept.height)}
                                 : edges;
                    turn = 0;
                    flip = SDL_FLIP_NONE;
                    if (turned) drawnBlend = SDL_BLENDMODE_BLEND;  // its corners are see-through
                }
            }
            SDL_SetTextureColorMod(drawn, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(drawn, tint.a);
            if (picture) SDL_SetTextureBlendMode(drawn, drawnBlend);
            SDL_RenderCopyExF(renderer, drawn, part, &dst, turn, nullptr, flip);
        }
        return;
    }
    vertices.clear();
    for (const MeshVertex& v : m.vertices) {
        const Vec2 p = screen.CanvasToWindow(v.position);
        vertices.push_back({{p.x, p.y}, tint, {v.uv.x, v.uv.y}});
    }
    const std::vector<int>* drawn = &m.indices;
    if (software && texture) {
        int tw = 1, th = 1;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        SplitForSoftwareTriangles(vertices, m.indices, tw, th, triangles);
        drawn = &triangles;
    }
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), drawn->data(),
                       static_cast<int>(drawn->size()));
}

void SdlRenderer::DrawImage(const DrawCommand& c, const CanvasScaler& screen) {
    SDL_Texture* texture = nullptr;
    const SdlTextureCache::Entry* entry = nullptr;
    UvBox uv;
    Vec2 pixels;
    const std::string_view path = !c.sprite.Empty() ? c.sprite.texture : c.rawTexture;
    if (!path.empty()) {
        // An unsliced picture shown from its corner may come from a smaller copy made for the height it
        // is drawn at (only whole pictures have copies, so a copy is shown whole).
        const bool fromCorner = c.sprite.Empty() ? c.uv.x == 0 && c.uv.y == 0 && c.uv.width == 1 && c.uv.height == 1
                                                 : c.sprite.rect.x == 0 && c.sprite.rect.y == 0;
        const float drawnHeight = fromCorner && c.slice.Empty() && c.fillMethod == FillMethod::None
                                      ? c.rect.height * screen.Scale() * std::fabs(c.world.AxisScale().y)
                                      : 0;
        entry = &textures.Get(path, drawnHeight);
        if (!entry->texture) return;  // a missing picture draws nothing (logged once)
        texture = entry->texture;
        const float tw = static_cast<float>(entry->width), th = static_cast<float>(entry->height);
        if (entry->smallerCopy) {
            pixels = {tw, th};
        } else if (!c.sprite.Empty() && !c.sprite.rect.Whole()) {
            const SpriteRect& r = c.sprite.rect;
            uv = {r.x / tw, r.y / th, (r.x + r.width) / tw, (r.y + r.height) / th};
            pixels = {static_cast<float>(r.width), static_cast<float>(r.height)};
        } else if (c.sprite.Empty()) {
            uv = {c.uv.x, 1 - (c.uv.y + c.uv.height), c.uv.x + c.uv.width, 1 - c.uv.y};
            pixels = {tw * c.uv.width, th * c.uv.height};
        } else {
            pixels = {tw, th};
        }
    }
    mesh.Clear();
    BuildImageMesh(c, uv, pixels, mesh);
    DrawMesh(mesh, texture, c.color, screen, false, entry);
}

// Text is rendered at the pixel size it will have on screen, then measured back into layout units
// and placed as one quad. The outline is a second, larger texture drawn first, so the letters lie
// over it.
void SdlRenderer::DrawText(const DrawCommand& c, const CanvasScaler& screen) {
    const float unitsToPixels = screen.Scale() * ElementScale(c.world);
    // Besides skipping invisible text, this protects the divisions by unitsToPixels below.
    if (unitsToPixels <= 0.0001f) return;
    // The nine alignments run row by row: value 5 gives column 2, right, and row 1, middle.
    const int horizontal = static_cast<int>(c.alignment) % 3;
    const int vertical = static_cast<int>(c.alignment) / 3;  // 0 upper, 1 middle, 2 lower
    TextLookup request;
    request.text = c.text;
    request.serial = c.textSerial;
    request.bold = c.bold;
    request.align = horizontal;
    request.pixelSize = std::max(1, static_cast<int>(std::lround(c.fontSize * unitsToPixels)));
    // Zero means no wrapping. The width is cut down, not rounded, so lines are not allowed more
    // room than the box has.
    request.wrapPixels = c.wrap ? std::max(1, static_cast<int>(c.rect.width * unitsToPixels)) : 0;

    const SdlTextCache::Rendered* body = &texts.Get(request);
    if (c.overflow == TextOverflow::Shrink) {
        // Smaller steps until it fits the rectangle (long translations), but never unreadably small.
        const float maxW = c.rect.width * unitsToPixels, maxH = c.rect.height * unitsToPixels;
        // A wrapped line is wider than its box only when one word is: that shrinks it too.
        while (body->texture && (body->height > maxH + 0.5f || body->width > maxW + 0.5f) &&
               request.pixelSize > Text::SmallestShrinkSize) {
            // Cutting off the fraction makes every step smaller by at least one, so the loop ends:
            // 36, 32, 28, 25 and so on down to the limit. The wrap width stays that of the box, so
            // each size is wrapped afresh.
            request.pixelSize = std::max(Text::SmallestShrinkSize, static_cast<int>(request.pixelSize * 0.9f));
            body = &texts.Get(request);
        }
    }
    if (!body->texture) return;
    // A wanted outline is at least one pixel, so it does not vanish in a small window.
    const int outline =
        c.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(c.outlineWidth * unitsToPixels))) : 0;

    // Place the text block in the rectangle (local units, y up).
    const float w = body->width / unitsToPixels, h = body->height / unitsToPixels;
    const LayoutRect& r = c.rect;
    // Text larger than its box sticks out away from the aligned side, or evenly when centred: 120
    // units in a box of 100 start 10 units before it.
    const float x = horizontal == 0 ? r.x : horizontal == 1 ? r.x + (r.width - w) / 2 : r.x + r.width - w;
    const float y = vertical == 0 ? r.y + r.height - h : vertical == 1 ? r.y + (r.height - h) / 2 : r.y;
    // The copy keeps the command's transform, but partial fill and aspect fitting are switched off
    // because the rectangle already has the text's own proportions.
    DrawCommand quad = c;
    quad.fillMethod = FillMethod::None;
    quad.preserveAspect = false;
    quad.rect = {x, y, w, h};
    UvBox uv;
    if (c.overflow == TextOverflow::Truncate && h > r.height) {
        // Keep the lines that fit, from the aligned edge.
        const float visible = r.height;
        // With a text 100 high in a box of 60 the cut is 0.4: lower alignment shows v from 0.4 to
        // 1, upper and middle alignment from 0 to 0.6.
        const float cut = (h - visible) / h;
        if (vertical == 2) {
            uv.v0 = cut;
            quad.rect = {x, r.y, w, visible};
        } else {
            uv.v1 = 1 - cut;
            quad.rect = {x, r.y, w, visible};
        }
    }
    if (outline > 0) {
        TextLookup outlined = request;
        outlined.outlinePixels = outline;
        // The body pointer from the earlier lookup is used again after this one, so the cache must
        // not move or drop that entry in between.
        const SdlTextCache::Rendered& ring = texts.Get(outlined);
        if (ring.texture) {
            // The ring is the same text grown by the outline on every side: centre one on the other.
            DrawCommand around = quad;
            const float ringW = ring.width / unitsToPixels, ringH = ring.height / unitsToPixels;
            const Vec2 centre = quad.rect.Center();
            around.rect = {centre.x - ringW / 2, centre.y - ringH / 2, ringW, ringH};
            if (c.overflow == TextOverflow::Truncate && h > r.height) {
                const float grow = outline / unitsToPixels;
                // A truncated ring follows the cut quad instead of its own full height, reaching
                // past it by the outline on each side.
                around.rect = {quad.rect.x - grow, quad.rect.y - grow, ringW, quad.rect.height + 2 * grow};
            }
            mesh.Clear();
            BuildImageMesh(around, uv, {}, mesh);
            Color ringColor = c.outlineColor;
            // The outline fades with its text: 0.8 under a text alpha of 0.5 gives 0.4.
            ringColor.a *= c.color.a;
            DrawMesh(mesh, ring.texture, ringColor, screen,
                     std::fabs(c.world.b) < 1e-4f && std::fabs(c.world.c) < 1e-4f);
        }
    }
    // Body and ring go through the same test, so both are snapped to whole pixels or neither is.
    const bool upright = std::fabs(c.world.b) < 1e-4f && std::fabs(c.world.c) < 1e-4f;
    mesh.Clear();
    BuildImageMesh(quad, uv, {}, mesh);
    DrawMesh(mesh, body->texture, c.color, screen, upright);
}

// Builds a fresh list from the current scene, so the picture shows its present state, not the last
// frame presented.
bool SdlRenderer::SaveScreen(const std::filesystem::path& file, bool forceJpeg) {
    DrawList list;
    DrawListBuilder::Build(CurrentScene(), list);
    return SaveList(list, CurrentScene().Screen(), file, forceJpeg);
}

bool SdlRenderer::SaveList(const DrawList& list, const CanvasScaler& screen, const std::filesystem::path& file,
                           bool forceJpeg) {
    Draw(list, screen);
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        LogError(fmt::format("Cannot capture the screen: {}", SDL_GetError()));
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        LogError(fmt::format("Cannot capture the screen: {}", SDL_GetError()));
        return false;
    }
    bool saved = false;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0) {
        LogError(fmt::format("Cannot read the screen: {}", SDL_GetError()));
    } else {
        std::string ext = file.extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char ch) { return std::tolower(ch); });
        const bool jpeg = forceJpeg || ext == ".jpg" || ext == ".jpeg";
        saved =
            jpeg ? SavePictureJpeg(surface, file.string().c_str(), 90) : SavePicturePng(surface, file.string().c_str());
        if (!saved) LogError(fmt::format("Cannot save the screen to {}: {}", file.string(), SDL_GetError()));
    }
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace platform
