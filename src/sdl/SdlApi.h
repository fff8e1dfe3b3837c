#pragma once
// SDL, loaded on first use rather than at start-up: it brings the sound
// system's libraries along, and loading them with the program would delay
// the title screen by more than the title takes to draw. The game mixes its
// sounds itself (sound/Mixer); SDL gives it the audio device, and the game
// controllers (pad/).
#define SDL_MAIN_HANDLED  // the game owns main()
#include <SDL.h>

namespace orv::sdl {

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

// The game controllers' part: an SDL older than 2.0.12 lacks some of it.
struct SdlPadApi {
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_PollEvent) PollEvent;
    decltype(&SDL_IsGameController) IsGameController;
    decltype(&SDL_GameControllerOpen) GameControllerOpen;
    decltype(&SDL_GameControllerClose) GameControllerClose;
    decltype(&SDL_GameControllerGetType) GameControllerGetType;
    decltype(&SDL_GameControllerFromInstanceID) GameControllerFromInstanceID;
    decltype(&SDL_GameControllerGetJoystick) GameControllerGetJoystick;
    decltype(&SDL_JoystickInstanceID) JoystickInstanceID;
    decltype(&SDL_SetMainReady) SetMainReady;
    decltype(&SDL_GameControllerAddMappingsFromRW) GameControllerAddMappingsFromRW;
    decltype(&SDL_RWFromFile) RWFromFile;
};

// SDL's functions, loaded on the first call; nullptr when they
// cannot be loaded (the game is then silent).
const SdlApi* Sdl();
// The same for the controllers; nullptr without SDL or without them (the
// game then takes no pad).
const SdlPadApi* SdlPads();

}  // namespace orv::sdl
