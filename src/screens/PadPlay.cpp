#include "screens/PadPlay.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>

#include "screens/HowToPlay.h"
#include "window/Form.h"
#include "window/GameWindow.h"

namespace orv::ui {
namespace {

QString textOf(Qt::Key key) {
    switch (key) {
        case Qt::Key_Return:
            return QStringLiteral("\r");
        case Qt::Key_Escape:
            return QStringLiteral("\x1b");
        case Qt::Key_Tab:
            return QStringLiteral("\t");
        default:
            return {};
    }
}

// The box open over the game: a window of its own, or drawn inside the
// game's window (modal all the same, but no window for Qt).
QWidget* openBox() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    QWidget* open = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<QDialog*>(w); box && box->isVisible() && box->isModal())
            if (!open || open->isAncestorOf(box)) open = box;
    return open;
}

}  // namespace

PadPlay::PadPlay(GameWindow& window) : QObject(&window), window_(window) {
    // Queued: a key may open a box, whose own loop must go on hearing the
    // pads - and a timer's call still running is not called again.
    connect(&pads_, &pad::Pads::key, this, &PadPlay::deliver, Qt::QueuedConnection);
    connect(&pads_, &pad::Pads::used, this, [this] {
        if (padLastUsed_) return;
        padLastUsed_ = true;
        emit inputChanged();
    });
}

void PadPlay::Start(const QString& mappingsFile) {
    if (!pads_.Start(mappingsFile)) return;
    // A key of the keyboard hands the game back to the keyboard.
    qApp->installEventFilter(this);
}

bool PadPlay::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::KeyPress && !delivering_ && padLastUsed_) {
        padLastUsed_ = false;
        emit inputChanged();
    }
    return false;
}

void PadPlay::deliver(QKeyCombination key, bool press, bool autoRepeat) {
    // Help is the window's own key, a shortcut no widget sees: asked directly.
    if (key.key() == Qt::Key_F1) {
        if (press && !autoRepeat) ShowHowToPlay(&window_, PadType());
        return;
    }
    // Where a key would go: the focused control, in the box open if one is.
    QWidget* target = QApplication::focusWidget();
    if (QWidget* box = openBox(); box && (!target || !box->isAncestorOf(target)))
        target = box->focusWidget() ? box->focusWidget() : box;
    if (!target && window_.Current())
        target =
            window_.Current()->focusWidget() ? window_.Current()->focusWidget() : window_.Current();
    if (!target) return;
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key.key(),
                    key.keyboardModifiers(), textOf(key.key()), autoRepeat);
    delivering_ = true;
    QApplication::sendEvent(target, &event);
    delivering_ = false;
}

}  // namespace orv::ui
