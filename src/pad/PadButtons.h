#pragma once
// What each control of a game pad stands for: a key of the keyboard, so that
// the game's key table stays the one place that says what answers what. The
// face buttons go by position, as SDL names them: confirm is the bottom one
// on every maker's pad. And what the pad's maker prints on each control.
#include <QKeyCombination>
#include <QList>
#include <QString>

#include "sdl/SdlApi.h"

namespace orv::pad {

// SDL's buttons, and the left stick's four directions after them.
inline constexpr int kStickUp = SDL_CONTROLLER_BUTTON_MAX;
inline constexpr int kStickDown = kStickUp + 1;
inline constexpr int kStickLeft = kStickUp + 2;
inline constexpr int kStickRight = kStickUp + 3;

struct PadKey {
    int control;
    QKeyCombination key;
};

// Every control the game answers and its key, in the order the help lists them.
const QList<PadKey>& PadKeys();
// The key a control stands for; Qt::Key_unknown for one the game ignores.
QKeyCombination KeyOf(int control);
// Whether the control repeats while held, as a held arrow key does.
bool Repeats(int control);

// The control as printed on a pad of this type ("A", "×", "OPTIONS", "−");
// the directions by what they are, in the game's Japanese ("十字キー",
// "左スティック"), to be translated where shown.
QString ControlName(int control, SDL_GameControllerType type);

}  // namespace orv::pad
