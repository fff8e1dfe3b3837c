/*
 * Loads SDL at run time and fills two tables of function pointers from it. library() opens the
 * first of the platform's names that loads, once, and both tables share that handle. Each table is
 * bound on its first request and handed out only if every one of its symbols was found.
 */
#include "sdl/SdlApi.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace orv::sdl {
namespace {

#if defined(_WIN32)
constexpr const char* kSdlNames[] = {"SDL2.dll"};
void* openLibrary(const char* name) {
    return reinterpret_cast<void*>(LoadLibraryA(name));
}
void* symbol(void* lib, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(lib), name));
}
#else
#if defined(__APPLE__)
constexpr const char* kSdlNames[] = {"libSDL2-2.0.0.dylib", "libSDL2.dylib"};
#else
constexpr const char* kSdlNames[] = {"libSDL2-2.0.so.0", "libSDL2.so"};
#endif
void* openLibrary(const char* name) {
    // RTLD_NOW resolves every symbol at open, and RTLD_LOCAL keeps SDL's symbols out of the global
    // namespace.
    return dlopen(name, RTLD_NOW | RTLD_LOCAL);
}
void* symbol(void* lib, const char* name) {
    return dlsym(lib, name);
}
#endif

template <typename F>
bool bind(void* lib, F& slot, const char* name) {
    slot = reinterpret_cast<F>(symbol(lib, name));
    return slot != nullptr;
}

void* library() {
    // The lambda runs once: a library that fails to open stays nullptr and is not tried again.
    static void* const sdl = [] {
        for (const char* name : kSdlNames)
            if (void* lib = openLibrary(name)) return lib;
        return static_cast<void*>(nullptr);
    }();
    return sdl;
}

// Each member of SdlApi is SDL's function of the same name.
bool load(SdlApi& api) {
    void* sdl = library();
    if (!sdl) return false;
// The macro pastes the member after "SDL_", so api.SetHint is bound to "SDL_SetHint"; the && chain
// stops at the first missing symbol, and the table is then never returned.
#define ORV_BIND(name) bind(sdl, api.name, "SDL_" #name)
    const bool bound =
        ORV_BIND(SetMainReady) && ORV_BIND(SetHint) && ORV_BIND(InitSubSystem) &&
        ORV_BIND(QuitSubSystem) && ORV_BIND(OpenAudioDevice) && ORV_BIND(PauseAudioDevice) &&
        ORV_BIND(CloseAudioDevice) && ORV_BIND(NewAudioStream) && ORV_BIND(AudioStreamPut) &&
        ORV_BIND(AudioStreamGet) && ORV_BIND(AudioStreamAvailable) && ORV_BIND(AudioStreamFlush) &&
        ORV_BIND(AudioStreamClear) && ORV_BIND(FreeAudioStream) && ORV_BIND(MixAudioFormat);
    return bound;
}

bool loadPads(SdlPadApi& api) {
    void* sdl = library();
    if (!sdl) return false;
    // The pad table is bound on its own, so a library missing one of these functions still gives
    // the sound table.
    return ORV_BIND(InitSubSystem) && ORV_BIND(QuitSubSystem) && ORV_BIND(SetHint) &&
           ORV_BIND(PollEvent) && ORV_BIND(IsGameController) && ORV_BIND(GameControllerOpen) &&
           ORV_BIND(GameControllerClose) && ORV_BIND(GameControllerGetType) &&
           ORV_BIND(GameControllerFromInstanceID) && ORV_BIND(GameControllerGetJoystick) &&
           ORV_BIND(JoystickInstanceID) && ORV_BIND(SetMainReady) &&
           ORV_BIND(GameControllerAddMappingsFromRW) && ORV_BIND(RWFromFile);
#undef ORV_BIND
}

}  // namespace

const SdlApi* Sdl() {
    static SdlApi api{};
    // loaded is computed on the first call only; a failed bind is not retried, and every later
    // call returns nullptr.
    static const bool loaded = load(api);
    return loaded ? &api : nullptr;
}

const SdlPadApi* SdlPads() {
    static SdlPadApi api{};
    static const bool loaded = loadPads(api);
    return loaded ? &api : nullptr;
}

}  // namespace orv::sdl
