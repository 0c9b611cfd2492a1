#include "platform/sdl/SdlPicturePrefetch.h"

#ifdef __linux__
#include <sched.h>
#endif

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>
#include <thread>

#include "platform/core/AppContext.h"
#include "platform/core/FileRead.h"
#include "platform/core/Log.h"
#include "platform/sdl/PictureFiles.h"

namespace platform::picture_prefetch {
namespace {

// Touched on the main thread only; the workers hand their pictures back through the futures.
struct State {
    std::map<std::string, std::future<SDL_Surface*>, std::less<>> decoding;
    std::vector<std::thread> workers;
    std::vector<std::string> noted;  // the note as read at Start

    void JoinWorkers() {
        for (std::thread& worker : workers) worker.join();
        workers.clear();
    }
    ~State() { JoinWorkers(); }  // a launch that ends before its window opens still waits for them
};

// Null for a picture no worker took (its promise broken).
SDL_Surface* Wait(std::future<SDL_Surface*>& decoded) {
    try {
        return decoded.get();
    } catch (const std::future_error&) {
        return nullptr;
    }
}

State& Current() {
    static State state;
    return state;
}

#ifndef __EMSCRIPTEN__  // the web has no workers to decode ahead, and keeps no note
struct Job {
    std::string file;
    std::promise<SDL_Surface*> decoded;
};

// The cores this process may run on: its affinity, which a launcher or the system may have narrowed.
unsigned UsableCores() {
#ifdef __linux__
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return static_cast<unsigned>(CPU_COUNT(&allowed));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

void Work(std::vector<Job> jobs) {
    for (Job& job : jobs) job.decoded.set_value(LoadPictureForTexture(job.file));
    // SDL keeps the error text of a failed decode per thread, and only its own threads free theirs.
    SDL_TLSCleanup();
}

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

void Start(unsigned cores) {
#ifndef __EMSCRIPTEN__
    State& state = Current();
    state.noted = ReadNote();
    // The cloth on one worker and the pictures with alpha on another; with fewer than three cores one
    // worker takes them all in turn, as the second would take the core of the main thread, which opens
    // the window meanwhile. More workers only fight it for the memory they all fill.
    std::vector<Job> opaque, seeThrough;
    for (const std::string& path : state.noted) {
        // Only the game's own resources are read, whatever the note says.
        const auto file = Resources().Find(path);
        if (!file || state.decoding.contains(path)) continue;
        Job job{file->string(), {}};
        state.decoding.emplace(path, job.decoded.get_future());
        (PictureKindOf(job.file) == PictureKind::Jpeg ? opaque : seeThrough).push_back(std::move(job));
    }
    if ((cores > 0 ? cores : UsableCores()) < 3) {
        std::move(seeThrough.begin(), seeThrough.end(), std::back_inserter(opaque));
        seeThrough.clear();
    }
    // Each list keeps the note's order, which is the order the first frame draws them in.
    for (std::vector<Job>* jobs : {&opaque, &seeThrough}) {
        if (jobs->empty()) continue;
        try {
            state.workers.emplace_back(Work, std::move(*jobs));
        } catch (const std::system_error& e) {
            // No thread to spare: those pictures' promises are broken, and they are decoded when
            // first drawn.
            LogWarning(fmt::format("Pictures are not decoded ahead: {}", e.what()));
        }
    }
#else
    (void)cores;  // no workers to plan
#endif
}

SDL_Surface* Take(std::string_view resourcePath) {
    State& state = Current();
    const auto it = state.decoding.find(resourcePath);
    if (it == state.decoding.end()) return nullptr;
    SDL_Surface* surface = Wait(it->second);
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
        if (SDL_Surface* surface = Wait(decoded)) SDL_FreeSurface(surface);
    state.decoding.clear();
    state.JoinWorkers();
    state.noted.clear();
}

}  // namespace platform::picture_prefetch
