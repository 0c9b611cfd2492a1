/*
 * Hands out one table of SDL2_mixer functions, taken from the linked library or looked up by name,
 * depending on the build. Whichever Open() is compiled keeps its result in a function-local
 * static, so a failed load is not tried again. Nothing here starts the mixer: calling Init and
 * OpenAudio is left to whoever takes the table.
 */
#include "platform/sdl/MixerLibrary.h"

#include <SDL_mixer.h>

#include "platform/core/Log.h"
#include "platform/sdl/RuntimeLibrary.h"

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

const MixerLibrary* Load() {
    const RuntimeLibrary library("libSDL2_mixer-2.0.so.0", "No sound", LogLevel::Warning);
    if (!library) return nullptr;
    static MixerLibrary mixer;
    // The chain stops at the first name not found, so the log names just that one. The table is
    // then partly filled, which is why null is returned instead.
    const bool found =
        library.Find("Mix_Init", mixer.Init) && library.Find("Mix_Quit", mixer.Quit) &&
        library.Find("Mix_OpenAudio", mixer.OpenAudio) && library.Find("Mix_CloseAudio", mixer.CloseAudio) &&
        library.Find("Mix_AllocateChannels", mixer.AllocateChannels) &&
        library.Find("Mix_LoadWAV_RW", mixer.LoadWAV_RW) && library.Find("Mix_FreeChunk", mixer.FreeChunk) &&
        library.Find("Mix_PlayChannel", mixer.PlayChannel) && library.Find("Mix_HaltChannel", mixer.HaltChannel) &&
        library.Find("Mix_MasterVolume", mixer.MasterVolume);
    return found ? &mixer : nullptr;
}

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
