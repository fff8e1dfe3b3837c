#pragma once
// SDL, loaded on the first sound rather than at start-up: it brings the
// sound system's libraries along, and loading them with the program would
// delay the title screen by more than the title takes to draw. The game
// mixes its sounds itself (MciPlayer); SDL gives it the audio device.
#define SDL_MAIN_HANDLED  // the game owns main(); SDL only plays sound
#include <SDL.h>

namespace orv::sound {

struct SdlApi {
    decltype(&SDL_SetMainReady) SetMainReady;
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
    decltype(&SDL_NewAudioStream) NewAudioStream;
    decltype(&SDL_AudioStreamPut) AudioStreamPut;
    decltype(&SDL_AudioStreamGet) AudioStreamGet;
    decltype(&SDL_AudioStreamAvailable) AudioStreamAvailable;
    decltype(&SDL_AudioStreamFlush) AudioStreamFlush;
    decltype(&SDL_AudioStreamClear) AudioStreamClear;
    decltype(&SDL_FreeAudioStream) FreeAudioStream;
    decltype(&SDL_MixAudioFormat) MixAudioFormat;
};

// SDL's functions, loaded on the first call; nullptr when they
// cannot be loaded (the game is then silent).
const SdlApi* Sdl();

}  // namespace orv::sound
