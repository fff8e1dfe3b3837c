#pragma once
// Knows Form: the window shows one screen at a time, and its close is the screen's unload.
// The game's one top-level window. The screens are its content in turn: a
// change of screen swaps the content and gives the window the new screen's
// size, so the next screen stands exactly where the last one stood on every
// desktop - also on Wayland, where a program cannot place its windows.
//
// The window carries the caption, the icon and, as its role, the name of the
// screen it shows (the desktop's tools and the end-to-end tests tell the
// screens apart by it). Closing the window is closing the screen it shows.
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QKeyEvent;
class QScreen;

namespace orv::ui {

class Form;

class GameWindow : public QWidget {
    Q_OBJECT
public:
    GameWindow();
    ~GameWindow() override;

    // The game's window while there is one (boxes and error boxes open over it).
    static GameWindow* Instance();

    // Makes `form` the content: the last one is hidden first, so two screens
    // never show at once. The window keeps its place once it is on screen;
    // only the first screen, or one placed elsewhere on purpose, moves it.
    void Show(Form& form);
    Form* Current() const;

    // A box drawn inside the window opens or closes. Its kind ("YesNo" or
    // "Ok") follows the screen's name in the role, so that the desktop's
    // tools learn of a box they cannot see as a window ("ACD_Main+YesNo").
    void BoxInsideOpened(const QString& kind);
    void BoxInsideClosed();

    // Where the client area stands, in logical pixels; in fullscreen, where
    // it stands once the window is back.
    QPoint ClientPos() const;
    void MoveClientTo(QPoint pos);

    // The game's scale follows the screen the window is on: the desktop's
    // scale, or `wanted` when it is above 0, but never so large that the
    // window leaves the screen. Off until asked for (the tests lay the
    // screens out at the scale they set themselves).
    void FitToScreen(double wanted = 0);

    // The screen fills the whole screen, scaled to the largest size that
    // fits, its shape kept, centred on black; off, the window is back where
    // it stood at its size. F11 and Alt+Enter switch from anywhere in the
    // game, a box open or not.
    void SetFullScreen(bool on);
    bool FullScreen() const { return fullScreen_; }
    static bool IsFullScreenKey(const QKeyEvent& event);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

signals:
    // The content changed size or the window did: boxes inside it re-centre.
    void contentResized();
    // The player switched fullscreen on or off (with its key or otherwise).
    void fullScreenChanged(bool on);

private:
    void holdSize(QSize size);
    void stayUnmaximized();
    bool wholeScreen() const;

    void nameRole();
    void fitScale();
    QSizeF designSize() const;
    void centreContent();
    void keepOnScreen();
    void followScreen(QScreen* screen);

    QStringList boxesInside_;  // the kinds of the boxes drawn inside, the top one last
    bool growable_ = false;
    bool unmaximizing_ = false;
    bool fitting_ = false;
    double wantedScale_ = 0;
    bool fullScreen_ = false;
    QPoint normalPlace_;  // the window's place and scale while in fullscreen
    double normalScale_ = 1;
    double menuBarDesign_ = 22;  // design pixels kept for a screen's menu bar
    QList<QMetaObject::Connection> screenWatch_;

    // Not a QPointer<Form>: the window still hears from a screen that is
    // half destroyed, no longer a Form.
    QPointer<QWidget> current_;
};

}  // namespace orv::ui
