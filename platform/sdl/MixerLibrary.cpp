/*
 * Provides one shared table of SDL2_mixer functions. Depending on a build define, it is filled
 * with the addresses of linked functions or by looking up each name in the shared library at run
 * time. Both variants keep their result in a function static, so the work is done once.
 */
#include "platform/sdl/MixerLibrary.h"

#include <SDL_mixer.h>
#include <fmt/format.h>

#include "platform/core/Log.h"

namespace platform {

namespace {

#if defined(BELOTE_MIXER_LINKED)

MixerLibrary Linked() {
    MixerLibrary mixer;
    mixer.Init = &Mix_Init;
    mixer.Quit = &Mix_Quit;
    mixer.OpenAudio = &Mix_OpenAudio;
    mixer.CloseAudio = &Mix_CloseAudio;
    mixer.AllocateChannels = &Mix_AllocateChannels;
    mixer.LoadWAV_RW = &Mix_LoadWAV_RW;
    mixer.FreeChunk = &Mix_FreeChunk;
    mixer.PlayChannel = &Mix_PlayChannel;
    mixer.HaltChannel = &Mix_HaltChannel;
    mixer.MasterVolume = &Mix_MasterVolume;
    return mixer;
}

const MixerLibrary* Open() {
    static const MixerLibrary mixer = Linked();
    return &mixer;
}

#else

constexpr const char* kLibraryFile = "libSDL2_mixer-2.0.so.0";

// The function type is deduced from the table field, so the address is cast to that field's
// signature. Nothing checks that the name and the field belong together.
template <class Function>
bool Find(void* library, const char* name, Function& out) {
    out = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    if (!out) LogWarning(fmt::format("No sound: {} has no {}", kLibraryFile, name));
    return out != nullptr;
}

const MixerLibrary* Load() {
    // Kept open for the rest of the run: the mixer's threads may outlive any one caller.
    void* library = SDL_LoadObject(kLibraryFile);
    if (!library) {
        LogWarning(fmt::format("No sound: {}", SDL_GetError()));
        return nullptr;
    }
    static MixerLibrary mixer;
    // The chain stops at the first missing name, so one warning is logged, and a partly filled
    // table is never handed out.
    const bool found =
        Find(library, "Mix_Init", mixer.Init) && Find(library, "Mix_Quit", mixer.Quit) &&
        Find(library, "Mix_OpenAudio", mixer.OpenAudio) && Find(library, "Mix_CloseAudio", mixer.CloseAudio) &&
        Find(library, "Mix_AllocateChannels", mixer.AllocateChannels) &&
        Find(library, "Mix_LoadWAV_RW", mixer.LoadWAV_RW) && Find(library, "Mix_FreeChunk", mixer.FreeChunk) &&
        Find(library, "Mix_PlayChannel", mixer.PlayChannel) && Find(library, "Mix_HaltChannel", mixer.HaltChannel) &&
        Find(library, "Mix_MasterVolume", mixer.MasterVolume);
    return found ? &mixer : nullptr;
}

// A null result is kept as well, so a failed load is not tried again.
const MixerLibrary* Open() {
    static const MixerLibrary* mixer = Load();
    return mixer;
}

#endif

}  // namespace

const MixerLibrary* MixerLibrary::Get() {
    return Open();
}

}  // namespace platform
