#pragma once
// The file a picture decoder reads: closed however the decode ends.
#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>

namespace platform {

struct PictureFileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using PictureFile = std::unique_ptr<std::FILE, PictureFileCloser>;

// Null, with SDL's error set, when the file cannot be opened.
inline PictureFile OpenPictureFile(const std::string& file) {
    PictureFile in(std::fopen(file.c_str(), "rb"));
    if (!in) SDL_SetError("cannot open %s", file.c_str());
    return in;
}

}  // namespace platform
