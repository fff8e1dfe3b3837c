/*
 * Maps game-pad controls to keyboard keys, and to the labels that a pad's maker prints on them.
 * PadKeys holds one static table that pairs each control the game answers with its key. KeyOf
 * scans that table, and Repeats marks the eight directions as auto-repeating: the D-pad, plus the
 * left stick's pseudo-buttons numbered after SDL's buttons. ControlName first reduces SDL's
 * controller type to a label family through makerOf, then picks the label by control and family.
 */
#include "pad/PadButtons.h"

namespace orv::pad {
namespace {

// Label families: several SDL types fold into one, as the four Switch types all become Nintendo.
enum class Maker { Xbox, Xbox360, PlayStation, PlayStation3, PlayStation4, PlayStation5, Nintendo };

// Unknown and all unlisted types fall to Xbox. An Xbox One pad therefore gets Menu and View, while
// an Xbox 360 pad (Xbox360) falls through to ControlName's START and BACK defaults.
Maker makerOf(SDL_GameControllerType type) {
    switch (type) {
        case SDL_CONTROLLER_TYPE_XBOX360:
            return Maker::Xbox360;
        case SDL_CONTROLLER_TYPE_PS3:
            return Maker::PlayStation3;
        case SDL_CONTROLLER_TYPE_PS4:
            return Maker::PlayStation4;
        case SDL_CONTROLLER_TYPE_PS5:
            return Maker::PlayStation5;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
            return Maker::Nintendo;
        default:
            // The layout most pads copy, SDL's own names.
            return Maker::Xbox;
    }
}

// True for the three numbered PlayStation families. ControlName uses it to choose the shape
// symbols and L1/R1 over letters.
bool playStation(Maker maker) {
    return maker == Maker::PlayStation3 || maker == Maker::PlayStation4 ||
           maker == Maker::PlayStation5;
}

}  // namespace

// Built once, on the first call, as a function-local static, and returned by reference, so every
// caller shares one list. The D-pad and the stick both map to the arrow keys, so either moves
// alike. X and Y are absent, so KeyOf gives them Qt::Key_unknown.
const QList<PadKey>& PadKeys() {
    static const QList<PadKey> keys = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, Qt::Key_Up},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Qt::Key_Down},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Qt::Key_Left},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Qt::Key_Right},
        {kStickUp, Qt::Key_Up},
        {kStickDown, Qt::Key_Down},
        {kStickLeft, Qt::Key_Left},
        {kStickRight, Qt::Key_Right},
        {SDL_CONTROLLER_BUTTON_A, Qt::Key_Return},
        {SDL_CONTROLLER_BUTTON_B, Qt::Key_Escape},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Qt::SHIFT | Qt::Key_Backtab},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Qt::Key_Tab},
        {SDL_CONTROLLER_BUTTON_START, Qt::Key_F10},
        {SDL_CONTROLLER_BUTTON_BACK, Qt::Key_F1},
    };
    return keys;
}

// Linear scan of the fourteen entries; the first match wins. For example, kStickLeft finds
// Qt::Key_Left, while SDL_CONTROLLER_BUTTON_X matches nothing and gives Qt::Key_unknown.
QKeyCombination KeyOf(int control) {
    for (const PadKey& k : PadKeys())
        if (k.control == control) return k.key;
    return Qt::Key_unknown;
}

// Only the eight directions repeat. Return, Escape, Tab, Backtab and the function keys fire once
// per press.
bool Repeats(int control) {
    switch (control) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        case kStickUp:
        case kStickDown:
        case kStickLeft:
        case kStickRight:
            return true;
        default:
            return false;
    }
}

// The Nintendo branch swaps letters because SDL's names are positional: SDL's A is printed B, and
// SDL's X is printed Y. For a PS4 pad, START gives OPTIONS and BACK gives SHARE. A control with no
// case here, such as a stick click, gives an empty string.
QString ControlName(int control, SDL_GameControllerType type) {
    const Maker maker = makerOf(type);
    const bool ps = playStation(maker);
    const bool nintendo = maker == Maker::Nintendo;
    switch (control) {
        // By position: the Nintendo pads print B at the bottom, A at the right.
        case SDL_CONTROLLER_BUTTON_A:
            return ps ? QStringLiteral("×") : nintendo ? QStringLiteral("B") : QStringLiteral("A");
        case SDL_CONTROLLER_BUTTON_B:
            return ps ? QStringLiteral("○") : nintendo ? QStringLiteral("A") : QStringLiteral("B");
        case SDL_CONTROLLER_BUTTON_X:
            return ps ? QStringLiteral("□") : nintendo ? QStringLiteral("Y") : QStringLiteral("X");
        case SDL_CONTROLLER_BUTTON_Y:
            return ps ? QStringLiteral("△") : nintendo ? QStringLiteral("X") : QStringLiteral("Y");
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return ps         ? QStringLiteral("L1")
                   : nintendo ? QStringLiteral("L")
                              : QStringLiteral("LB");
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return ps         ? QStringLiteral("R1")
                   : nintendo ? QStringLiteral("R")
                              : QStringLiteral("RB");
        // Xbox360 and PlayStation3 reach the START default.
        case SDL_CONTROLLER_BUTTON_START:
            switch (maker) {
                case Maker::PlayStation4:
                case Maker::PlayStation5:
                    return QStringLiteral("OPTIONS");
                case Maker::Nintendo:
                    return QStringLiteral("+");
                case Maker::Xbox:
                    return QStringLiteral("Menu");
                default:
                    return QStringLiteral("START");
            }
        // Xbox360 reaches the BACK default.
        case SDL_CONTROLLER_BUTTON_BACK:
            switch (maker) {
                case Maker::PlayStation3:
                    return QStringLiteral("SELECT");
                case Maker::PlayStation4:
                    return QStringLiteral("SHARE");
                case Maker::PlayStation5:
                    return QStringLiteral("Create");
                case Maker::Nintendo:
                    return QStringLiteral("−");
                case Maker::Xbox:
                    return QStringLiteral("View");
                default:
                    return QStringLiteral("BACK");
            }
        // The four D-pad directions share one name, as do the stick's four, so the name never
        // tells the direction.
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return QStringLiteral("十字キー");
        case kStickUp:
        case kStickDown:
        case kStickLeft:
        case kStickRight:
            return QStringLiteral("左スティック");
        default:
            return {};
    }
}

}  // namespace orv::pad
