/*
 * Fills a table of function pointers to SDL_mixer, either from functions linked in or from a
 * shared library opened at run time. Load makes the table once through Open and hands every caller
 * the same one. An error text kept beside the table decides whether it is given out, so a table
 * filled only in part stays hidden.
 */
#include "platform/sdl/MixerLibrary.h"

#include <dlfcn.h>

namespace platform {

namespace {

// An empty error means that every pointer in the library is set.
struct Loaded {
    MixerLibrary library;
    std::string error;
};

#ifdef __EMSCRIPTEN__
// The browser build links the mixer in: a page loads no libraries of its own.
Loaded Open() {
    Loaded loaded;
    loaded.library = {.Init = Mix_Init,
                      .Quit = Mix_Quit,
                      .OpenAudio = Mix_OpenAudio,
                      .CloseAudio = Mix_CloseAudio,
                      .AllocateChannels = Mix_AllocateChannels,
                      .LoadWAV_RW = Mix_LoadWAV_RW,
                      .FreeChunk = Mix_FreeChunk,
                      .GroupAvailable = Mix_GroupAvailable,
                      .PlayChannel = Mix_PlayChannel,
                      .HaltChannel = Mix_HaltChannel,
                      .ExpireChannel = Mix_ExpireChannel,
                      .Volume = Mix_Volume,
                      .Pause = Mix_Pause,
                      .Resume = Mix_Resume,
                      .Playing = Mix_Playing};
    return loaded;
}
#else
constexpr const char* libraryName = "libSDL2_mixer-2.0.so.0";

// The function's type is deduced from the field to be filled, so the cast always matches the
// mixer's own declaration. A missing name leaves the field null and is named in the error.
template <class Function>
bool Resolve(void* handle, const char* name, Function& function, std::string& error) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (!function) error = std::string(libraryName) + " has no " + name;
    return function != nullptr;
}

Loaded Open() {
    Loaded loaded;
    // Kept to the end of the process: a library that once played sound is not worth unmapping.
    void* handle = dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // Read at once, since dlerror tells only of the latest failure.
        loaded.error = dlerror();
        return loaded;
    }
    MixerLibrary& mix = loaded.library;
    std::string& error = loaded.error;
    // The chain ends at the first name not found, so the error names that one and later fields
    // stay null.
    bool all = Resolve(handle, "Mix_Init", mix.Init, error) &&
               Resolve(handle, "Mix_Quit", mix.Quit, error) &&
               Resolve(handle, "Mix_OpenAudio", mix.OpenAudio, error) &&
               Resolve(handle, "Mix_CloseAudio", mix.CloseAudio, error) &&
               Resolve(handle, "Mix_AllocateChannels", mix.AllocateChannels, error) &&
               Resolve(handle, "Mix_LoadWAV_RW", mix.LoadWAV_RW, error) &&
               Resolve(handle, "Mix_FreeChunk", mix.FreeChunk, error) &&
               Resolve(handle, "Mix_GroupAvailable", mix.GroupAvailable, error) &&
               Resolve(handle, "Mix_PlayChannel", mix.PlayChannel, error) &&
               Resolve(handle, "Mix_HaltChannel", mix.HaltChannel, error) &&
               Resolve(handle, "Mix_ExpireChannel", mix.ExpireChannel, error) &&
               Resolve(handle, "Mix_Volume", mix.Volume, error) &&
               Resolve(handle, "Mix_Pause", mix.Pause, error) &&
               Resolve(handle, "Mix_Resume", mix.Resume, error) &&
               Resolve(handle, "Mix_Playing", mix.Playing, error);
    // Pointers found before the failure are void from here on; the error set by Resolve keeps Load
    // from giving them out.
    if (!all) dlclose(handle);
    return loaded;
}
#endif

} // namespace

const MixerLibrary* MixerLibrary::Load(std::string& error) {
    // A failure is kept as well: later calls report the same reason without trying again. The
    // table lasts until the process exits, so callers may hold on to the pointer.
    static const Loaded loaded = Open();
    if (!loaded.error.empty()) {
        error = loaded.error;
        return nullptr;
    }
    return &loaded.library;
}

} // namespace platform
