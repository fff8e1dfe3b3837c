#pragma once
// The game pads played on the game's screens: each control's key goes where
// a key of the keyboard would - the box open, the focused control, or the
// screen shown - so a pad does exactly what the keys do.
#include <QObject>

#include "pad/Pads.h"

namespace orv::ui {

class GameWindow;

class PadPlay : public QObject {
    Q_OBJECT
public:
    explicit PadPlay(GameWindow& window);

    // Opens the pads, with the player's own mappings from `mappingsFile`.
    void Start(const QString& mappingsFile);
    // SDL's controller type of the pad last connected or used (0: none known).
    int PadType() const { return pads_.Type(); }
    // Whether the player last used a pad rather than a key.
    bool PadLastUsed() const { return padLastUsed_; }
    bool Connected() const { return pads_.AnyConnected(); }

signals:
    // The player changed between the pad and the keyboard.
    void inputChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void deliver(QKeyCombination key, bool press, bool autoRepeat);

    GameWindow& window_;
    pad::Pads pads_;
    bool padLastUsed_ = false;
    bool delivering_ = false;
};

}  // namespace orv::ui
