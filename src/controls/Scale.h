#pragma once
// The game's scale: how many of the window's (logical) pixels one pixel of
// the design takes. The screens are laid out in twips, so every position,
// size, font and grid cell follows it; pictures are drawn scaled into their
// rectangles. Qt's own high-DPI scaling is left off for the game (main), so
// on X11 and Windows a logical pixel is a device pixel and the whole factor
// is ours; where the platform still has a ratio of its own (Wayland's buffer
// scale) the pictures are made for the device pixels under them.
#include <QImage>
#include <QMargins>
#include <QObject>
#include <QPixmap>
#include <QSize>

class QScreen;

namespace orv::ui {

inline constexpr double kMinScale = 0.5;
inline constexpr double kMaxScale = 4.0;

double GameScale();
// Changes the scale (clamped to kMinScale..kMaxScale); every screen, its
// controls and its grids lay themselves out anew on ScaleEvents::changed.
void SetGameScale(double scale);

// The scale of the screens' places on the desktop (Top and Left in twips):
// the game's scale in a window. Fullscreen holds it where the window had it,
// so the places the screens pass on mean the same on the way back.
double PlaceScale();
void HoldPlaceScale(bool hold);

class ScaleEvents : public QObject {
    Q_OBJECT
public:
    static ScaleEvents& Instance();
signals:
    void changed();
};

// The largest scale up to `wanted` at which a window showing `design` design
// pixels of content, with `frame` around it (title bar and borders, in
// pixels of the screen), lies wholly inside `available`. Whole and quarter
// factors are kept when they fit; otherwise the scale goes down in steps of
// 1/20. Never below kMinScale.
double ScaleThatFits(double wanted, QSize available, QSizeF design, QMargins frame);

// The largest scale at which `design` fits `area` whole, for the full screen.
double ScaleToFill(QSize area, QSizeF design);

// The desktop's own scale for `screen` in the window's pixels: its logical
// DPI over 96, times what QT_SCALE_FACTOR asked for (main reads it).
double DesktopScale(const QScreen* screen);
void SetDesktopFactor(double factor);

// A picture of `design` design pixels at the game's scale, in the device
// pixels of a surface of pixel ratio `ratio`: the size it is scaled to.
QSize ScaledPictureSize(QSize design, qreal ratio);

// Pixel art scaled to `target` (device pixels) as emulators draw it: a whole
// multiple by repeating pixels; between whole factors, first enlarged by the
// next whole factor without smoothing, then smoothed down to the target, so
// no pixel comes out in two sizes and nothing blurs more than it must.
QImage SharpScaled(const QImage& picture, QSize target);
// The same, remembered by the picture's key and the size: a picture shown
// again (a field's cell in the next battle) is scaled once.
QImage SharpScaledKept(const QImage& picture, QSize target);
// The same for a pixmap, remembered by the pixmap's key and size: the
// pictures of a screen are scaled once per scale, not once per paint.
QPixmap SharpScaledPixmap(const QPixmap& picture, QSize target);

}  // namespace orv::ui
