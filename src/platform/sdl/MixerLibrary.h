// SDL_mixer, loaded when a sound device is opened: a run without sound (headless, no device)
// never maps it, nor the codec and synthesiser libraries it brings, some megabytes of memory.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace platform {

class MixerLibrary {
public:
    // The library, loaded on the first call and kept; null, and the reason, when it cannot be.
    static const MixerLibrary* Load(std::string& error);

    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_GroupAvailable) GroupAvailable = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_ExpireChannel) ExpireChannel = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
};

} // namespace platform
