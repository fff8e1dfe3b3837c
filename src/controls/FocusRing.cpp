#include "controls/FocusRing.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>

#include "controls/Twips.h"

namespace orv::ui {
namespace {

constexpr int kMargin = 3;  // design pixels between the control and the ring
const QColor kRingDark(0x10, 0x10, 0x10);
const QColor kRingBright(0x00, 0xE0, 0xFF);

}  // namespace

FocusRing::FocusRing(QWidget* screen) : QWidget(screen), screen_(screen) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    qApp->installEventFilter(this);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool inside = widget && (widget == screen_ || screen_->isAncestorOf(widget));
    if (!inside) return false;
    switch (event->type()) {
        case QEvent::Show:
            // Each visit to the screen starts as the mouse player sees it.
            if (widget == screen_ && !event->spontaneous()) keyboard_ = false;
            break;
        case QEvent::MouseButtonPress:
            keyboard_ = false;
            hide();
            break;
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) keyboard_ = true;
            // Focus back from a box keeps the ring as it was.
            follow(widget);
            break;
        }
        default:
            break;
    }
    return false;
}

void FocusRing::follow(QWidget* now) {
    if (!keyboard_ || now == screen_) {
        hide();
        return;
    }
    const QRect at(now->mapTo(screen_, QPoint(0, 0)), now->size());
    const int out = ScaledPx(kMargin + 2);
    setGeometry(at.adjusted(-out, -out, out, out));
    show();
    raise();
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A dark line outside a bright one, at the game's scale: each pen
    // centred where its design pixels lie.
    const int dark = ScaledPx(1);
    const int bright = ScaledPx(2);
    const int in = dark / 2;
    p.setPen(QPen(kRingDark, dark));
    p.drawRect(rect().adjusted(in, in, -1 - in, -1 - in));
    const int on = dark + bright / 2 - 1;
    p.setPen(QPen(kRingBright, bright));
    p.drawRect(rect().adjusted(on, on, -1 - on, -1 - on));
}

}  // namespace orv::ui
