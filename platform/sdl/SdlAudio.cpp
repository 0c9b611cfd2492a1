/*
 * Plays sound effects through the mixer's function table. Loading a clip opens the audio device on
 * first need and yields an id that indexes the list of loaded chunks; playing looks the chunk up
 * again by that id. Until the mixer is open, or when it cannot be, playing and stopping do
 * nothing.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/sdl/MixerLibrary.h"

namespace platform {

SdlAudio::~SdlAudio() {
    if (!mixer) return;
    // Channels stop before their chunks are freed, and the chunks go while the mixer is still
    // open.
    mixer->HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks)
        if (chunk) mixer->FreeChunk(chunk);
    mixer->CloseAudio();
    mixer->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (ownsSdl) SDL_Quit();
}

void SdlAudio::Prepare() {
    // Set before the outcome is known, so a failed opening is not repeated for each clip.
    if (tried) return;
    tried = true;
    const MixerLibrary* library = MixerLibrary::Get();
    if (!library) return;  // logged
    // Has to be asked before the audio subsystem starts, since afterwards SDL no longer reports
    // that nothing was running.
    ownsSdl = SDL_WasInit(0) == 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning(fmt::format("No sound: {}", SDL_GetError()));
        return;
    }
    library->Init(MIX_INIT_OGG);
    if (library->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        LogWarning(fmt::format("No sound: {}", SDL_GetError()));
        library->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (ownsSdl) SDL_Quit();
        return;
    }
    library->AllocateChannels(Channels);
    mixer = library;
    // The volume may have been switched off before there was a mixer to tell.
    if (!volumeOn) mixer->MasterVolume(0);
}

AudioOutput::ClipId SdlAudio::LoadClip(std::string_view resourcePath) {
    if (auto it = ids.find(resourcePath); it != ids.end()) return it->second;
    Prepare();
    Mix_Chunk* chunk = nullptr;
    if (mixer) {
        if (const auto file = Resources().Find(resourcePath)) {
            // We close the file ourselves: the mixer leaks it when the data is not a sound it knows.
            if (SDL_RWops* source = SDL_RWFromFile(file->string().c_str(), "rb")) {
                chunk = mixer->LoadWAV_RW(source, 0);
                SDL_RWclose(source);
            }
            if (!chunk) LogError(fmt::format("Sound \"{}\" cannot be read: {}", resourcePath, SDL_GetError()));
        } else {
            LogWarning(fmt::format("Sound \"{}\" not found", resourcePath));
        }
    }
    // Remembered even when missing, so a missing clip is reported once.
    const ClipId id = chunk ? static_cast<ClipId>(chunks.size()) : NoClip;
    if (chunk) chunks.push_back(chunk);
    ids.emplace(std::string(resourcePath), id);
    return id;
}

void SdlAudio::Play(ClipId clip) {
    // The range check also keeps ids from indexing past the loaded chunks. With the volume off
    // nothing is started, so nothing becomes audible halfway when it is switched on.
    if (!mixer || !volumeOn || clip < 0 || clip >= static_cast<ClipId>(chunks.size())) return;
    // All channels busy: the effect is dropped rather than cutting one off.
    mixer->PlayChannel(-1, chunks[clip], 0);
}

void SdlAudio::StopAll() {
    if (mixer) mixer->HaltChannel(-1);
}

void SdlAudio::SetMasterVolumeOn(bool on) {
    // Remembered even without a mixer, because Prepare applies it on opening.
    volumeOn = on;
    if (!mixer) return;
    mixer->MasterVolume(on ? MIX_MAX_VOLUME : 0);
    if (!on) mixer->HaltChannel(-1);
}

}  // namespace platform
