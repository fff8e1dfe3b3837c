// Knows Form (the screen it shows) and the boxes: no close while a box is open.
#include "window/GameWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "assets/Layouts.h"
#include "controls/Scale.h"
#include "controls/Twips.h"
#include "files/Pictures.h"
#include "window/Form.h"
#include "window/MessageBox.h"

namespace orv::ui {
namespace {

GameWindow* instance = nullptr;

// A screen has one size, so the window asks for no maximize button (X11
// window managers listen; Wayland title bars show one all the same).
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
constexpr Qt::WindowStates kWholeScreen = Qt::WindowMaximized | Qt::WindowFullScreen;

// Title bar and borders before the desktop has told us its own.
const QMargins kFrameGuess(8, 40, 8, 8);

// The fullscreen keys, heard before any screen or box sees them.
class FullScreenKeys : public QObject {
public:
    explicit FullScreenKeys(GameWindow& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (!GameWindow::IsFullScreenKey(key)) return false;
        if (event->type() == QEvent::KeyPress && !key.isAutoRepeat())
            window_.SetFullScreen(!window_.FullScreen());
        return true;
    }

private:
    GameWindow& window_;
};

}  // namespace

GameWindow::GameWindow() : QWidget(nullptr, kWindowFlags) {
    // On Wayland a maximized window must take the size the desktop gives it,
    // or the desktop cuts the program off: there the window may grow for a
    // moment, and it asks straight back to its screen's size.
    growable_ = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    setObjectName(QStringLiteral("GameWindow"));
    // The window paints only what no screen covers (paintEvent); a fill of
    // the whole window under every screen cost a millisecond a change at
    // large scales.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QString::fromUtf8(assets::kCaption));
    setWindowIcon(QIcon(StoredPixmap("App.Icon")));
    instance = this;
    if (qApp) qApp->installEventFilter(new FullScreenKeys(*this));
    connect(&ScaleEvents::Instance(), &ScaleEvents::changed, this, [this] {
        if (current_) holdSize(current_->size());
        keepOnScreen();
    });
}

bool GameWindow::IsFullScreenKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_F11) return mods == Qt::NoModifier;
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
           mods == Qt::AltModifier;
}

GameWindow::~GameWindow() {
    if (instance == this) instance = nullptr;
}

GameWindow* GameWindow::Instance() {
    return instance;
}

Form* GameWindow::Current() const {
    return qobject_cast<Form*>(current_.data());
}

QPoint GameWindow::ClientPos() const {
    return fullScreen_ ? normalPlace_ : geometry().topLeft();
}

void GameWindow::MoveClientTo(QPoint pos) {
    if (fullScreen_) {
        normalPlace_ = pos;
        return;
    }
    // The client area's corner, not the frame's: a desktop that reports no
    // frame would otherwise creep the window by its frame on every move.
    setGeometry(QRect(pos, size()));
}

QSizeF GameWindow::designSize() const {
    // The largest screen - the battle, with its menu bar - decides, so that
    // every screen is shown at one scale and a change of screen rescales nothing.
    QSizeF design(12135.0 / kTwipsPerPixel, 9030.0 / kTwipsPerPixel + menuBarDesign_);
    if (current_) design = design.expandedTo(QSizeF(current_->size()) / GameScale());
    return design;
}

void GameWindow::FitToScreen(double wanted) {
    fitting_ = true;
    wantedScale_ = wanted;
    fitScale();
}

void GameWindow::fitScale() {
    QScreen* on = screen();
    if (!on) return;
    if (fullScreen_) {
        SetGameScale(ScaleToFill(on->geometry().size(), designSize()));
        centreContent();
        return;
    }
    if (!fitting_) return;
    QMargins frame = kFrameGuess;
    if (isVisible() && frameGeometry() != geometry()) {
        const QRect f = frameGeometry();
        const QRect g = geometry();
        frame = QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                         f.bottom() - g.bottom());
    }
    const double wanted = wantedScale_ > 0 ? wantedScale_ : DesktopScale(on);
    SetGameScale(ScaleThatFits(wanted, on->availableGeometry().size(), designSize(), frame));
    keepOnScreen();
}

void GameWindow::followScreen(QScreen* on) {
    for (const auto& watch : screenWatch_) disconnect(watch);
    screenWatch_.clear();
    if (!on) return;
    // A desktop that changes its scale or its size, or a screen of another scale.
    const auto refit = [this] { fitScale(); };
    screenWatch_ = {connect(on, &QScreen::logicalDotsPerInchChanged, this, refit),
                    connect(on, &QScreen::geometryChanged, this, refit),
                    connect(on, &QScreen::availableGeometryChanged, this, refit)};
    fitScale();
}

void GameWindow::keepOnScreen() {
    if (!fitting_ || fullScreen_ || !isVisible() || !screen()) return;
    const QRect area = screen()->availableGeometry();
    QMargins frame = kFrameGuess;
    if (frameGeometry() != geometry()) {
        const QRect f = frameGeometry();
        const QRect g = geometry();
        frame = QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                         f.bottom() - g.bottom());
    }
    // Room for the largest screen, so a change of screen never moves the window.
    const QSize need = size().expandedTo((designSize() * GameScale()).toSize());
    const QRect client(geometry().topLeft(), need);
    QPoint to = client.topLeft();
    to.setX(std::max(area.left() + frame.left(),
                     std::min(to.x(), area.right() + 1 - frame.right() - client.width())));
    to.setY(std::max(area.top() + frame.top(),
                     std::min(to.y(), area.bottom() + 1 - frame.bottom() - client.height())));
    if (to != client.topLeft()) MoveClientTo(to);
}

void GameWindow::centreContent() {
    if (!current_) return;
    if (!fullScreen_) {
        current_->move(0, 0);
        return;
    }
    current_->move((width() - current_->width()) / 2, (height() - current_->height()) / 2);
}

void GameWindow::SetFullScreen(bool on) {
    if (on == fullScreen_) return;
    if (on) {
        normalPlace_ = geometry().topLeft();
        normalScale_ = GameScale();
        fullScreen_ = true;
        HoldPlaceScale(true);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (isVisible()) showFullScreen();
        fitScale();
    } else {
        fullScreen_ = false;
        HoldPlaceScale(false);
        if (isVisible()) showNormal();
        if (fitting_)
            fitScale();
        else
            SetGameScale(normalScale_);
        if (current_) holdSize(current_->size());
        centreContent();
        setGeometry(QRect(normalPlace_, size()));
        keepOnScreen();
    }
    emit contentResized();
    emit fullScreenChanged(on);
}

void GameWindow::Show(Form& form) {
    if (current_ != &form) {
        const QPoint wanted = form.Place();
        const QPoint here = ClientPos();
        QPointer<QWidget> last = current_;
        current_ = &form;
        if (last) {
            last->removeEventFilter(this);
            last->hide();
            // A screen out of the window stays where the window was.
            if (auto* left = qobject_cast<Form*>(last.data())) left->SetPlace(here);
        }
        form.installEventFilter(this);
        holdSize(form.size());
        nameRole();
        // Every change of screen copies the place it leaves, so once the
        // window is up this moves nothing.
        if (!isVisible() || wanted != here) MoveClientTo(wanted);
    }
    const bool first = !isVisible();
    // With the window up this runs the screen's activation; otherwise
    // showing the window does, just below.
    form.show();
    if (first && fullScreen_)
        showFullScreen();
    else
        show();
    if (QWindow* handle = windowHandle()) {
        handle->installEventFilter(this);
        connect(handle, &QWindow::windowStateChanged, this, &GameWindow::stayUnmaximized,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        if (first) {
            connect(handle, &QWindow::screenChanged, this, &GameWindow::followScreen,
                    Qt::UniqueConnection);
            followScreen(handle->screen());
        }
    }
    keepOnScreen();
    raise();
    activateWindow();
    // A screen whose activation chose a control for the keyboard keeps it.
    QWidget* chosen = form.focusWidget();
    (chosen && chosen->isVisible() ? chosen : &form)->setFocus(Qt::OtherFocusReason);
    // Boxes open across the change come back over the new content.
    emit contentResized();
}

void GameWindow::BoxInsideOpened(const QString& kind) {
    boxesInside_.append(kind);
    nameRole();
}

void GameWindow::BoxInsideClosed() {
    if (!boxesInside_.isEmpty()) boxesInside_.removeLast();
    nameRole();
}

void GameWindow::nameRole() {
    // X11 only; elsewhere the role is not the platform's business.
    const QString screen = current_ ? current_->objectName() : QString();
    setWindowRole(boxesInside_.isEmpty() ? screen : screen + '+' + boxesInside_.last());
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Close && OpenBoxCount() > 0) {
        // A second close while the quit question of the first is up: Qt
        // would take it as accepted without asking and end the game. Where
        // the box is a window of its own it blocks this already.
        event->ignore();
        return true;
    }
    if (watched == current_ && event->type() == QEvent::Resize) {
        // A menu bar that changes its height changes the screen's size.
        holdSize(current_->size());
    }
    return QWidget::eventFilter(watched, event);
}

void GameWindow::holdSize(QSize size) {
    if (fullScreen_) {
        // The window is the screen's; the content sits in its middle.
        centreContent();
        return;
    }
    if (current_) current_->move(0, 0);
    if (!growable_) {
        setFixedSize(size);
        return;
    }
    setMinimumSize(size);
    // A maximized window keeps the desktop's size until it is given back.
    if (!wholeScreen()) resize(size);
}

bool GameWindow::wholeScreen() const {
    const QWindow* handle = windowHandle();
    return handle && (handle->windowStates() & kWholeScreen);
}

void GameWindow::stayUnmaximized() {
    // Queued behind the maximized frame: asked before that frame is up, the
    // desktop would not hear it. Fullscreen is the player's own choice.
    if (fullScreen_ || !wholeScreen()) return;
    unmaximizing_ = true;
    windowHandle()->setWindowStates(windowHandle()->windowStates() & ~kWholeScreen);
}

void GameWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (fullScreen_) {
        centreContent();
        emit contentResized();
        return;
    }
    // Pulled larger by the desktop: back to the screen's size. Out of a
    // maximized state the desktop itself gives the size back.
    if (growable_ && current_) {
        if (size() == current_->size())
            unmaximizing_ = false;
        else if (!wholeScreen() && !unmaximizing_)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (current_) resize(current_->size());
                },
                Qt::QueuedConnection);
    }
    emit contentResized();
}

void GameWindow::paintEvent(QPaintEvent* event) {
    // Black around the screen in fullscreen, and wherever no screen is for a
    // moment while they change (not by the palette, which the screens and the
    // boxes would take over). The screen paints all of itself.
    QRegion around = event->region();
    if (current_ && current_->isVisible()) around -= current_->geometry();
    QPainter p(this);
    for (const QRect& r : around) p.fillRect(r, Qt::black);
}

void GameWindow::closeEvent(QCloseEvent* event) {
    // The screen decides: it asks its question, or ends the game. Under an
    // open box the box is answered first, as under any modal box.
    event->ignore();
    if (OpenBoxCount() > 0) return;
    if (Form* form = Current()) form->Unload();
}

}  // namespace orv::ui
