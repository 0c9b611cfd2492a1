/*
 * Turns resource paths into textures and keeps them until Clear. Get prefers a smaller copy of the
 * picture that is still tall enough for the drawn height, and otherwise uses the picture itself;
 * both go through Load, which files its result under the path. The decoded surfaces collect in
 * spent until EndFrame frees them, so their memory grows if EndFrame is not called.
 */
#include "platform/sdl/SdlTextureCache.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/sdl/PictureFiles.h"
#include "platform/sdl/SdlPicturePrefetch.h"

namespace platform {
namespace {

// A JPEG (the table cloths) has no alpha; a palette picture is opaque when no entry is see-through.
bool IsOpaque(const SDL_Surface* surface) {
    // A colour key makes pixels see-through whatever the format says, so it is asked about first.
    if (SDL_HasColorKey(const_cast<SDL_Surface*>(surface))) return false;
    // Palette formats do not count as alpha formats in the test at the end, so their entries have
    // to be looked at one by one.
    if (const SDL_Palette* palette = surface->format->palette) {
        for (int i = 0; i < palette->ncolors; ++i)
            if (palette->colors[i].a != 255) return false;
        return true;
    }
    return !SDL_ISPIXELFORMAT_ALPHA(surface->format->format);
}

}  // namespace

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : renderer(renderer) {}

SdlTextureCache::~SdlTextureCache() {
    Clear();
    // Clear leaves the spent surfaces alone; this frees the last of them.
    EndFrame();
}

void SdlTextureCache::EndFrame() {
    for (SDL_Surface* surface : spent) SDL_FreeSurface(surface);
    spent.clear();
}

// Destroys the textures, so entries handed out by Get must not be used afterwards. Folder listings
// go too, and the next lookup reads the folders afresh.
void SdlTextureCache::Clear() {
    for (auto& [path, entry] : entries)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    entries.clear();
    smallerCopies.clear();
    folderFiles.clear();
}

const SdlTextureCache::Entry& SdlTextureCache::Get(std::string_view resourcePath, float drawnHeight) {
    // Copies are sorted by height, so the first that fits is the smallest: with copies of 270 and
    // 540, a drawn height of 300 takes 540, while 270.4 still takes 270 thanks to the half pixel.
    // A height of 0 or less asks for the picture itself.
    if (drawnHeight > 0)
        for (const SmallerCopy& copy : SmallerCopiesOf(resourcePath))
            if (copy.height + 0.5f >= drawnHeight) {
                const Entry& entry = Load(copy.resourcePath, true);
                if (entry.texture) return entry;
                break;  // a copy that cannot be read leaves the picture itself
            }
    return Load(resourcePath);
}

const std::vector<SdlTextureCache::SmallerCopy>& SdlTextureCache::SmallerCopiesOf(std::string_view resourcePath) {
    if (auto it = smallerCopies.find(resourcePath); it != smallerCopies.end()) return it->second;
    std::vector<SmallerCopy> found;
    if (const auto file = Resources().Find(resourcePath)) {
        const std::string folder = file->parent_path().string();
        auto listed = folderFiles.find(folder);
        if (listed == folderFiles.end()) {
            // One listing serves all pictures of a folder. An error ends the loop without
            // throwing, and whatever was read by then is filed.
            std::vector<std::string> names;
            std::error_code ec;
            for (std::filesystem::directory_iterator it(file->parent_path(), ec), end; !ec && it != end;
                 it.increment(ec))
                names.push_back(it->path().filename().string());
            listed = folderFiles.emplace(folder, std::move(names)).first;
        }
        // "<name>@<height><extension>", the copy's path in the picture's own resource folder.
        const std::string stem = file->stem().string() + "@";
        const std::string extension = file->extension().string();
        // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which leaves an empty
        // folder.
        const std::string_view resourceFolder = resourcePath.substr(0, resourcePath.rfind('/') + 1);
        for (const std::string& name : listed->second) {
            // The name must be longer than both parts together, which leaves at least one
            // character for the height and keeps the subtraction below from wrapping.
            if (!name.starts_with(stem) || !name.ends_with(extension) || name.size() <= stem.size() + extension.size())
                continue;
            const std::string_view digits =
                std::string_view(name).substr(stem.size(), name.size() - stem.size() - extension.size());
            int height = 0;
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), height);
            // The whole middle part must be a positive number that fits an int: "@540" passes,
            // "@540b" and "@0" do not.
            if (error != std::errc() || end != digits.data() + digits.size() || height <= 0) continue;
            found.push_back({height, std::string(resourceFolder) + name});
        }
        std::sort(found.begin(), found.end(),
                  [](const SmallerCopy& a, const SmallerCopy& b) { return a.height < b.height; });
    }
    return smallerCopies.emplace(std::string(resourcePath), std::move(found)).first->second;
}

SDL_Surface* SdlTextureCache::Decoded(std::string_view resourcePath, const std::filesystem::path& file) {
    // A surface already decoded ahead is taken first; otherwise the file is decoded here, on the
    // calling thread. Load takes over the surface either way.
    SDL_Surface* surface = picture_prefetch::Take(resourcePath);
    if (!surface) surface = LoadPictureForTexture(file.string());
    if (surface && noting) firstLoads.emplace_back(resourcePath);
    return surface;
}

std::vector<std::string> SdlTextureCache::StopNoting() {
    noting = false;
    return std::move(firstLoads);
}

const SdlTextureCache::Entry& SdlTextureCache::Load(std::string_view resourcePath, bool smallerCopy) {
    // A filed entry comes back as it was first made; smallerCopy marks only a new one.
    if (auto it = entries.find(resourcePath); it != entries.end()) return it->second;
    Entry entry;
    entry.smallerCopy = smallerCopy;
    const auto file = Resources().Find(resourcePath);
    if (!file) {
        LogWarning(fmt::format("Picture \"{}\" not found; drawing nothing in its place", resourcePath));
    } else if (SDL_Surface* surface = Decoded(resourcePath, *file)) {
        // Decoded in the format the texture takes, so SDL makes it with a plain copy.
        entry.texture = SDL_CreateTextureFromSurface(renderer, surface);
        entry.width = surface->w;
        entry.height = surface->h;
        entry.opaque = IsOpaque(surface);
        // Handed over even when the texture could not be made, so the surface is freed on both
        // paths.
        spent.push_back(surface);
        if (!entry.texture)
            LogError(fmt::format("Picture \"{}\" cannot become a texture: {}", resourcePath, SDL_GetError()));
        else
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    } else {
        LogError(fmt::format("Picture \"{}\" cannot be read: {}", resourcePath, SDL_GetError()));
    }
    // Failures are filed as well, with a null texture, so a missing picture is searched for and
    // logged once rather than on every draw.
    return entries.emplace(std::string(resourcePath), entry).first->second;
}

}  // namespace platform
