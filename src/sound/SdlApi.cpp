/*
 * Finds SDL's shared library by its platform names at run time and fills an SdlApi table with the
 * functions the sound code uses. Sdl() loads the table on its first call through function-local
 * statics, so every later call returns the same table, or nullptr, without trying again. The
 * library handle is kept for the life of the process, so the bound pointers stay valid.
 */
#include "sound/SdlApi.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace orv::sound {
namespace {

#if defined(_WIN32)
// Each platform lists its names in the order they are tried; the first that opens is used.
constexpr const char* kSdlNames[] = {"SDL2.dll"};
void* openLibrary(const char* name) {
    return reinterpret_cast<void*>(LoadLibraryA(name));
}
void* symbol(void* lib, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(lib), name));
}
#else
#if defined(__APPLE__)
// The versioned name first, then the plain one.
constexpr const char* kSdlNames[] = {"libSDL2-2.0.0.dylib", "libSDL2.dylib"};
#else
constexpr const char* kSdlNames[] = {"libSDL2-2.0.so.0", "libSDL2.so"};
#endif
void* openLibrary(const char* name) {
    return dlopen(name, RTLD_NOW | RTLD_LOCAL);
}
void* symbol(void* lib, const char* name) {
    return dlsym(lib, name);
}
#endif

// Casts the looked-up symbol to the slot's own function pointer type; false when the name is not
// found.
template <typename F>
bool bind(void* lib, F& slot, const char* name) {
    slot = reinterpret_cast<F>(symbol(lib, name));
    return slot != nullptr;
}

bool load(SdlApi& api) {
    void* sdl = nullptr;
    for (const char* name : kSdlNames)
        if ((sdl = openLibrary(name))) break;
    if (!sdl) return false;
    // The && chain stops at the first missing function, leaving the slots after it unset, so one
    // absent function fails the whole load and Sdl() hands out no half-filled table.
    return bind(sdl, api.SetMainReady, "SDL_SetMainReady") &&
           bind(sdl, api.SetHint, "SDL_SetHint") &&
           bind(sdl, api.InitSubSystem, "SDL_InitSubSystem") &&
           bind(sdl, api.QuitSubSystem, "SDL_QuitSubSystem") &&
           bind(sdl, api.OpenAudioDevice, "SDL_OpenAudioDevice") &&
           bind(sdl, api.PauseAudioDevice, "SDL_PauseAudioDevice") &&
           bind(sdl, api.CloseAudioDevice, "SDL_CloseAudioDevice") &&
           bind(sdl, api.NewAudioStream, "SDL_NewAudioStream") &&
           bind(sdl, api.AudioStreamPut, "SDL_AudioStreamPut") &&
           bind(sdl, api.AudioStreamGet, "SDL_AudioStreamGet") &&
           bind(sdl, api.AudioStreamAvailable, "SDL_AudioStreamAvailable") &&
           bind(sdl, api.AudioStreamFlush, "SDL_AudioStreamFlush") &&
           bind(sdl, api.AudioStreamClear, "SDL_AudioStreamClear") &&
           bind(sdl, api.FreeAudioStream, "SDL_FreeAudioStream") &&
           bind(sdl, api.MixAudioFormat, "SDL_MixAudioFormat");
}

}  // namespace

const SdlApi* Sdl() {
    static SdlApi api{};
    // Initialised once; a failed load is never retried.
    static const bool loaded = load(api);
    return loaded ? &api : nullptr;
}

}  // namespace orv::sound
