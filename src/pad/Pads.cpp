#include "pad/Pads.h"

#include <QFileInfo>
#include <algorithm>

#include "pad/PadButtons.h"

namespace orv::pad {
namespace {

// How often SDL is asked, in ms: for a pad plugged in; while a pad rests
// (a press is seen within a frame or three); and while one plays.
constexpr int kWaitingForPad = 250;
constexpr int kPadResting = 50;
constexpr int kPlaying = 20;
constexpr qint64 kPlayingFor = 2000;  // after the last press
// A held direction repeats as a held key does: after a pause, then steadily.
constexpr qint64 kRepeatDelay = 400;
constexpr qint64 kRepeatEvery = 80;
// The stick counts as pushed past half its travel, and as let go under a
// third: a stick resting a little off centre moves nothing.
constexpr int kPushed = 16384;
constexpr int kLetGo = 10923;

}  // namespace

Pads::Pads(QObject* parent) : QObject(parent) {
    connect(&timer_, &QTimer::timeout, this, &Pads::poll);
}

Pads::~Pads() {
    Stop();
}

bool Pads::Start(const QString& mappingsFile) {
    if (started_) return true;
    sdl_ = sdl::SdlPads();
    if (!sdl_) return false;
    sdl_->SetMainReady();
    sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl+C belongs to the game
    // The game has no SDL window: its pads play whichever window is in front.
    sdl_->SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (sdl_->InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
    started_ = true;
    if (QFileInfo(mappingsFile).isFile())
        sdl_->GameControllerAddMappingsFromRW(
            sdl_->RWFromFile(QFileInfo(mappingsFile).absoluteFilePath().toUtf8().constData(), "rb"),
            1);
    // The pads already plugged in arrive as added, at the first poll.
    timer_.start(kPlaying);
    return true;
}

void Pads::Stop() {
    if (!started_) return;
    timer_.stop();
    for (auto& [id, pad] : open_) sdl_->GameControllerClose(pad);
    open_.clear();
    held_.clear();
    sdl_->QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started_ = false;
}

void Pads::open(int deviceIndex) {
    if (!sdl_->IsGameController(deviceIndex)) return;
    SDL_GameController* pad = sdl_->GameControllerOpen(deviceIndex);
    if (!pad) return;
    // Later events name the pad by its instance, not by its place in the list.
    open_[sdl_->JoystickInstanceID(sdl_->GameControllerGetJoystick(pad))] = pad;
    type_ = sdl_->GameControllerGetType(pad);
    emit connectedChanged();
}

void Pads::close(SDL_JoystickID id) {
    const auto it = open_.find(id);
    if (it == open_.end()) return;
    sdl_->GameControllerClose(it->second);
    open_.erase(it);
    emit connectedChanged();
}

void Pads::control(int control, bool down, std::vector<Event>& out) {
    const QKeyCombination key = KeyOf(control);
    if (key.key() == Qt::Key_unknown) return;
    const auto held = std::find_if(held_.begin(), held_.end(),
                                   [control](const Held& h) { return h.control == control; });
    if (down == (held != held_.end())) return;
    if (down) {
        Held h{control, {}, kRepeatDelay};
        h.since.start();
        held_.push_back(h);
    } else {
        held_.erase(held);
    }
    out.push_back({key, down, false});
}

void Pads::stick(int axis, int value, std::vector<Event>& out) {
    int& now = axis == SDL_CONTROLLER_AXIS_LEFTX ? stickX_ : stickY_;
    int next = now;
    if (value >= kPushed) next = 1;
    if (value <= -kPushed) next = -1;
    if (std::abs(value) < kLetGo) next = 0;
    if (next == now) return;
    const int minus = axis == SDL_CONTROLLER_AXIS_LEFTX ? kStickLeft : kStickUp;
    const int plus = axis == SDL_CONTROLLER_AXIS_LEFTX ? kStickRight : kStickDown;
    if (now != 0) control(now < 0 ? minus : plus, false, out);
    now = next;
    if (now != 0) control(now < 0 ? minus : plus, true, out);
}

void Pads::releaseAll(std::vector<Event>& out) {
    while (!held_.empty()) control(held_.back().control, false, out);
    stickX_ = stickY_ = 0;
}

void Pads::poll() {
    if (!started_) return;
    std::vector<Event> out;
    bool pressed = false;
    SDL_Event e;
    while (sdl_->PollEvent(&e)) {
        switch (e.type) {
            case SDL_CONTROLLERDEVICEADDED:
                open(e.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                // Whatever the pad held is let go: the game goes on as it was.
                releaseAll(out);
                close(e.cdevice.which);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (e.type == SDL_CONTROLLERBUTTONDOWN) {
                    pressed = true;
                    if (SDL_GameController* pad =
                            sdl_->GameControllerFromInstanceID(e.cbutton.which))
                        type_ = sdl_->GameControllerGetType(pad);
                }
                control(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN, out);
                break;
            case SDL_CONTROLLERAXISMOTION:
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ||
                    e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                    const std::size_t before = out.size();
                    stick(e.caxis.axis, e.caxis.value, out);
                    pressed = pressed || out.size() != before;
                }
                break;
            default:
                break;
        }
    }
    for (Held& h : held_) {
        if (!Repeats(h.control) || h.since.elapsed() < h.nextRepeat) continue;
        h.nextRepeat += kRepeatEvery;
        out.push_back({KeyOf(h.control), true, true});
    }
    pace();
    if (pressed) lastPress_.start();
    if (pressed) emit used();
    for (const Event& event : out) emit key(event.key, event.press, event.autoRepeat);
}

void Pads::pace() {
    const bool playing =
        !held_.empty() || (lastPress_.isValid() && lastPress_.elapsed() < kPlayingFor);
    const int interval = playing ? kPlaying : open_.empty() ? kWaitingForPad : kPadResting;
    if (timer_.interval() != interval) timer_.setInterval(interval);
}

}  // namespace orv::pad
