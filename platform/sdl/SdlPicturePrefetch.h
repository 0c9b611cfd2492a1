#pragma once
// The first screen's pictures decoded on worker threads while the window opens and the screen is
// made. Each launch notes the pictures its first frame drew in the data folder; the next launch starts
// decoding those at once, so the first frame finds them ready (or waits only for the rest of one). The
// note is only a hint: a missing, damaged or stale one costs at most some decoding nobody uses.
#include <SDL.h>

#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace picture_prefetch {

// In the data folder: one resource path a line.
inline constexpr const char* NoteFile = "FirstFramePictures.txt";
// Among the resources, the note of a first start in the default look (a 1280 x 720 window, English, the
// first cloth): an unused line costs a worker's decoding, nothing more.
inline constexpr const char* DefaultNote = "Configurations/FirstFramePictures";
inline constexpr std::size_t MaxPictures = 16;

// Starts decoding the pictures of the last launch's first frame; nothing when threads are not
// available (the web build) or there is no note. cores: how many the workers are planned for; 0 asks
// the system what this process may use.
void Start(unsigned cores = 0);
// The picture decoded ahead for a resource path, waiting for it if it is still being decoded; the
// caller owns it. Null when it was not decoded ahead, or could not be.
SDL_Surface* Take(std::string_view resourcePath);
// Notes the pictures this launch's first frame drew, when they differ from the note read at Start
// (not on the web, which has no workers).
void Remember(const std::vector<std::string>& resourcePaths);
// Waits for the decoding still going, frees what was never taken and forgets the note.
void Discard();

}  // namespace picture_prefetch

}  // namespace platform
