#include "controls/Scale.h"

#include <QCache>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace orv::ui {
namespace {

double scale = 1.0;
double placeScale = 1.0;
bool placeHeld = false;
double desktopFactor = 1.0;

bool fits(double s, QSize available, QSizeF design, QMargins frame) {
    const int w = static_cast<int>(std::ceil(design.width() * s)) + frame.left() + frame.right();
    const int h = static_cast<int>(std::ceil(design.height() * s)) + frame.top() + frame.bottom();
    return w <= available.width() && h <= available.height();
}

}  // namespace

double GameScale() {
    return scale;
}

void SetGameScale(double s) {
    s = std::clamp(s, kMinScale, kMaxScale);
    if (!placeHeld) placeScale = s;
    if (s == scale) return;
    scale = s;
    emit ScaleEvents::Instance().changed();
}

double PlaceScale() {
    return placeScale;
}

void HoldPlaceScale(bool hold) {
    placeHeld = hold;
    if (!hold) placeScale = scale;
}

ScaleEvents& ScaleEvents::Instance() {
    static ScaleEvents events;
    return events;
}

double ScaleThatFits(double wanted, QSize available, QSizeF design, QMargins frame) {
    wanted = std::clamp(wanted, kMinScale, kMaxScale);
    if (fits(wanted, available, design, frame)) return wanted;
    for (double s = std::floor(wanted * 20) / 20; s > kMinScale; s -= 0.05)
        if (fits(s, available, design, frame)) return std::round(s * 20) / 20;
    return kMinScale;
}

double ScaleToFill(QSize area, QSizeF design) {
    if (design.isEmpty()) return 1.0;
    const double s = std::min(area.width() / design.width(), area.height() / design.height());
    // A thousandth under, so rounding up never spills over the edge.
    return std::clamp(std::floor(s * 1000) / 1000, kMinScale, kMaxScale);
}

void SetDesktopFactor(double factor) {
    desktopFactor = factor > 0 ? factor : 1.0;
}

double DesktopScale(const QScreen* screen) {
    // On Wayland the compositor's scale is the surface's pixel ratio, which
    // the platform applies under the game's scale; its DPI is the monitor's
    // physical one, no choice of the player's.
    if (!screen || QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return desktopFactor;
    const double dpi = screen->logicalDotsPerInch();
    const double s = (dpi > 0 ? dpi / 96.0 : 1.0) * desktopFactor;
    // Desktops offer their scales in steps of 1/8 at the finest.
    return std::round(s * 8) / 8;
}

QImage SharpScaled(const QImage& picture, QSize target) {
    if (picture.isNull() || target.isEmpty() || picture.size() == target) return picture;
    const int w = picture.width();
    const int h = picture.height();
    if (target.width() % w == 0 && target.height() % h == 0 && target.width() >= w &&
        target.height() >= h)
        return picture.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (target.width() < w || target.height() < h)
        return picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int k = static_cast<int>(
        std::ceil(std::max(double(target.width()) / w, double(target.height()) / h)));
    return picture.scaled(w * k, h * k, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage SharpScaledKept(const QImage& picture, QSize target) {
    if (picture.isNull() || picture.size() == target) return picture;
    using Key = QPair<qint64, qint64>;
    // Never destroyed, as above; the cost is the pixels' bytes.
    static auto& cache = *new QCache<Key, QImage>(32 * 1024 * 1024);
    const Key key(picture.cacheKey(), (qint64(target.width()) << 32) | target.height());
    if (const QImage* kept = cache.object(key)) return *kept;
    auto* scaled = new QImage(SharpScaled(picture, target));
    const QImage result = *scaled;
    cache.insert(key, scaled, std::max<qsizetype>(1, scaled->sizeInBytes()));
    return result;
}

QPixmap SharpScaledPixmap(const QPixmap& picture, QSize target) {
    if (picture.isNull() || picture.size() == target) return picture;
    // Keyed by the picture and the size: a picture that changes is a new key.
    // Never destroyed: a pixmap must not outlive the application object.
    static auto& cache = *new QCache<QString, QPixmap>(32 * 1024 * 1024);
    const QString key =
        QStringLiteral("%1:%2x%3").arg(picture.cacheKey()).arg(target.width()).arg(target.height());
    if (const QPixmap* kept = cache.object(key)) return *kept;
    auto* scaled = new QPixmap(QPixmap::fromImage(SharpScaled(picture.toImage(), target)));
    const QPixmap result = *scaled;
    cache.insert(key, scaled,
                 std::max<qsizetype>(1, qsizetype(target.width()) * target.height() * 4));
    return result;
}

}  // namespace orv::ui
