#pragma once
// The few SDL2_mixer calls the game's sound makes, reached through one table. On the desktop the
// library is opened when the sound first opens, not at launch: Debian's SDL2_mixer brings some thirty
// libraries of decoders and synthesisers with it, and loading them made up a good part of the start.
// Where libraries are linked whole (the web), the table points at the linked functions.
#include <SDL.h>

struct Mix_Chunk;

namespace platform {

struct MixerLibrary {
    int(SDLCALL* Init)(int flags) = nullptr;
    void(SDLCALL* Quit)() = nullptr;
    int(SDLCALL* OpenAudio)(int frequency, Uint16 format, int channels, int chunkSize) = nullptr;
    void(SDLCALL* CloseAudio)() = nullptr;
    int(SDLCALL* AllocateChannels)(int channels) = nullptr;
    Mix_Chunk*(SDLCALL* LoadWAV_RW)(SDL_RWops* source, int freeSource) = nullptr;
    void(SDLCALL* FreeChunk)(Mix_Chunk* chunk) = nullptr;
    int(SDLCALL* PlayChannel)(int channel, Mix_Chunk* chunk, int loops) = nullptr;
    int(SDLCALL* HaltChannel)(int channel) = nullptr;
    int(SDLCALL* MasterVolume)(int volume) = nullptr;

    // The table, opened on the first call; null (and logged once) when the library cannot be had.
    static const MixerLibrary* Get();
};

}  // namespace platform
