/*
 * Paints the stored picture centred over a Button-coloured fill, at the game's scale and the
 * device pixel ratio, shifted while pressed.
 */
#include "controls/PictureButton.h"

#include <QPainter>
#include <cmath>

#include "controls/Twips.h"

namespace orv::ui {

PictureButton::PictureButton(const QPixmap& picture, QWidget* parent)
    : QAbstractButton(parent), picture_(picture) {
    setCursor(Qt::PointingHandCursor);
    // No focus by default; MakeKeyboardChoices gives Tab focus to the buttons it is handed.
    setFocusPolicy(Qt::NoFocus);
}

QSize PictureButton::sizeHint() const {
    return {ScaledPx(picture_.width()), ScaledPx(picture_.height())};
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    const int shift = isDown() ? std::max(1, ScaledPx(1)) : 0;
    // Centre the picture in the button's rectangle, as a picture button
    // does, at the game's scale.
    const QSize size = sizeHint();
    const qreal ratio = devicePixelRatioF();
    QPixmap picture = SharpScaledPixmap(picture_, QSize(int(std::lround(size.width() * ratio)),
                                                        int(std::lround(size.height() * ratio))));
    // The picture is made in device pixels, then marked with the ratio so it draws at logical
    // size. At ratio 2, a 100x40 hint becomes 200x80 pixels drawn over 100x40.
    if (picture.devicePixelRatio() != ratio) picture.setDevicePixelRatio(ratio);
    const int x = (width() - size.width()) / 2 + shift;
    const int y = (height() - size.height()) / 2 + shift;
    p.drawPixmap(x, y, picture);
}

}  // namespace orv::ui
