#pragma once
// The game pads, through SDL's game controllers: every pad plugged in plays,
// as the keys its controls stand for (PadButtons). Pads come and go while
// the game runs; one pulled out mid-press lets go of its keys. The player's
// own mappings are read as SDL games read them: SDL_GAMECONTROLLERCONFIG,
// and a gamecontrollerdb.txt the game is given.
//
// SDL is asked for news four times a second while no pad is there, twenty
// while one rests and fifty while it plays: waiting keeps no core busy.
#include <QElapsedTimer>
#include <QKeyCombination>
#include <QObject>
#include <QTimer>
#include <map>
#include <vector>

#include "sdl/SdlApi.h"

namespace orv::pad {

class Pads : public QObject {
    Q_OBJECT
public:
    explicit Pads(QObject* parent = nullptr);
    ~Pads() override;

    // Opens SDL's controllers, with the mappings of `mappingsFile` when it
    // exists. False, and nothing more happens, without SDL or without its
    // controllers: the game plays without pads.
    bool Start(const QString& mappingsFile);
    void Stop();

    bool AnyConnected() const { return !open_.empty(); }
    // The type of the pad last connected or used, for the names of its controls.
    SDL_GameControllerType Type() const { return type_; }

signals:
    // A control pressed or let go, as the key it stands for; a held
    // direction presses again and again, as a held key does.
    void key(QKeyCombination key, bool press, bool autoRepeat);
    // A pad's control was used, or the pads changed.
    void used();
    void connectedChanged();

private:
    struct Held {
        int control;
        QElapsedTimer since;
        qint64 nextRepeat;
    };
    struct Event {
        QKeyCombination key;
        bool press;
        bool autoRepeat;
    };

    void poll();
    void open(int deviceIndex);
    void close(SDL_JoystickID id);
    void control(int control, bool down, std::vector<Event>& out);
    void stick(int axis, int value, std::vector<Event>& out);
    void releaseAll(std::vector<Event>& out);
    void pace();

    const sdl::SdlPadApi* sdl_ = nullptr;
    bool started_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> open_;
    std::vector<Held> held_;
    int stickX_ = 0;  // -1, 0 or 1: the left stick's direction on each axis
    int stickY_ = 0;
    SDL_GameControllerType type_ = SDL_CONTROLLER_TYPE_UNKNOWN;
    QElapsedTimer lastPress_;
    QTimer timer_;
};

}  // namespace orv::pad
