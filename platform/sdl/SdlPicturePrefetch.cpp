#include "platform/sdl/SdlPicturePrefetch.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <optional>
#include <sstream>

#include "platform/core/AppContext.h"
#include "platform/core/FileRead.h"
#include "platform/core/Log.h"
#include "platform/sdl/ImageLibrary.h"

namespace platform::picture_prefetch {
namespace {

// Touched on the main thread only; the workers hand their pictures back through the futures.
struct State {
    std::map<std::string, std::future<SDL_Surface*>, std::less<>> decoding;
    std::vector<std::string> noted;  // the note as read at Start
};

State& Current() {
    static State state;
    return state;
}

#ifndef __EMSCRIPTEN__  // the web has no workers to decode ahead, and keeps no note
std::filesystem::path NotePath() {
    const std::filesystem::path& folder = DataFolder();
    return folder.empty() ? std::filesystem::path() : folder / NoteFile;
}

std::vector<std::string> ReadNote() {
    std::vector<std::string> paths;
    const std::filesystem::path note = NotePath();
    std::optional<std::string> text = note.empty() ? std::nullopt : ReadWholeFile(note, 64 * 1024);
    // A first start has no note of its own: it takes the one the game ships, of the default look.
    if (!text) text = Resources().ReadText(DefaultNote);
    if (!text) return paths;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line) && paths.size() < MaxPictures;)
        if (!line.empty()) paths.push_back(line);
    return paths;
}
#endif

}  // namespace

SDL_Surface* DecodeForTexture(const std::string& file) {
    SDL_Surface* surface = LoadPicture(file.c_str());
    if (!surface) return nullptr;
    // A JPEG comes as 24-bit RGB; the software renderer keeps opaque pictures as 32-bit XRGB.
    if (surface->format->format == SDL_PIXELFORMAT_RGB24) {
        if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0)) {
            SDL_FreeSurface(surface);
            return converted;
        }
    }
    return surface;
}

void Start() {
#ifndef __EMSCRIPTEN__
    State& state = Current();
    state.noted = ReadNote();
    for (const std::string& path : state.noted) {
        // Only the game's own resources are read, whatever the note says.
        const auto file = Resources().Find(path);
        if (!file || state.decoding.contains(path)) continue;
        state.decoding.emplace(path, std::async(std::launch::async, [file = file->string()] {
                                   SDL_Surface* surface = DecodeForTexture(file);
                                   // SDL keeps the error text of a failed decode per thread, and only
                                   // its own threads free theirs.
                                   SDL_TLSCleanup();
                                   return surface;
                               }));
    }
#endif
}

SDL_Surface* Take(std::string_view resourcePath) {
    State& state = Current();
    const auto it = state.decoding.find(resourcePath);
    if (it == state.decoding.end()) return nullptr;
    SDL_Surface* surface = it->second.get();
    state.decoding.erase(it);
    return surface;
}

void Remember(const std::vector<std::string>& resourcePaths) {
#ifdef __EMSCRIPTEN__
    (void)resourcePaths;  // no workers to hand the note to
#else
    State& state = Current();
    const std::filesystem::path note = NotePath();
    if (note.empty() || resourcePaths == state.noted) return;
    state.noted = resourcePaths;
    std::string text;
    for (std::size_t i = 0; i < resourcePaths.size() && i < MaxPictures; ++i) text += resourcePaths[i] + '\n';
    // A hint, not progress: written whole and renamed into place, but not worth a wait for the disk.
    std::filesystem::path temporary = note;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            LogWarning(fmt::format("Cannot note the first screen's pictures in {}", note.string()));
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, note, ec);
    if (ec) LogWarning(fmt::format("Cannot note the first screen's pictures in {}: {}", note.string(), ec.message()));
#endif
}

void Discard() {
    State& state = Current();
    for (auto& [path, decoded] : state.decoding)
        if (SDL_Surface* surface = decoded.get()) SDL_FreeSurface(surface);
    state.decoding.clear();
    state.noted.clear();
}

}  // namespace platform::picture_prefetch
