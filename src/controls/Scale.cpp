#include "controls/Scale.h"

#include <QCache>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <vector>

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

namespace {

// Where an enlarged picture's pixel takes its colours from, along one axis:
// the first of two neighbouring picture pixels, and the share of the second
// in 1/256. An enlarged pixel covers less than a picture pixel, so at most two.
struct Tap {
    int at;
    int share;
};

std::vector<Tap> taps(int from, int to) {
    std::vector<Tap> out(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        // The pixel's footprint on the picture, in 1/to of a picture pixel.
        const long long a = static_cast<long long>(i) * from;
        const long long b = a + from;
        const int first = static_cast<int>(a / to);
        const long long edge = static_cast<long long>(first + 1) * to;
        const int share = b > edge ? static_cast<int>(((b - edge) * 256 + from / 2) / from) : 0;
        out[static_cast<std::size_t>(i)] = {first, share};
    }
    return out;
}

// Two colours (four 8-bit channels) mixed, `share` of the second in 1/256.
inline quint32 mix(quint32 a, quint32 b, int share) {
    const quint32 s = static_cast<quint32>(share);
    const quint32 t = 256 - s;
    const quint32 rb = (((a & 0xFF00FFu) * t + (b & 0xFF00FFu) * s + 0x800080u) >> 8) & 0xFF00FFu;
    const quint32 ag =
        ((((a >> 8) & 0xFF00FFu) * t + ((b >> 8) & 0xFF00FFu) * s + 0x800080u) >> 8) & 0xFF00FFu;
    return rb | (ag << 8);
}

// Enlargement between whole factors, as the picture enlarged by the next
// whole factor and then averaged down would come out: each new pixel the
// picture's pixels weighted by how much of it they cover. One pass, straight
// from a 256-colour picture's table where it has one.
QImage enlargedSharply(const QImage& picture, QSize target) {
    const bool alpha = picture.hasAlphaChannel();
    QImage source = picture;
    if (source.format() != QImage::Format_Indexed8)
        source = source.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied
                                              : QImage::Format_RGB32);
    QList<QRgb> table = source.colorTable();
    if (alpha)
        for (QRgb& c : table) c = qPremultiply(c);
    table.resize(256, 0xFF000000);
    const auto xs = taps(source.width(), target.width());
    const auto ys = taps(source.height(), target.height());
    QImage out(target, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    std::vector<quint32> upper(static_cast<std::size_t>(target.width()));
    std::vector<quint32> lower(upper.size());
    // One picture row enlarged across; rows are kept while the next needs them.
    const auto across = [&](int y, std::vector<quint32>& row) {
        const int last = source.width() - 1;
        if (source.format() == QImage::Format_Indexed8) {
            const uchar* line = source.constScanLine(y);
            for (std::size_t x = 0; x < row.size(); ++x)
                row[x] = xs[x].share == 0
                             ? table[line[xs[x].at]]
                             : mix(table[line[xs[x].at]], table[line[std::min(xs[x].at + 1, last)]],
                                   xs[x].share);
        } else {
            const auto* line = reinterpret_cast<const quint32*>(source.constScanLine(y));
            for (std::size_t x = 0; x < row.size(); ++x)
                row[x] = xs[x].share == 0
                             ? line[xs[x].at]
                             : mix(line[xs[x].at], line[std::min(xs[x].at + 1, last)], xs[x].share);
        }
    };
    int upperRow = -1;
    int lowerRow = -1;
    for (int y = 0; y < target.height(); ++y) {
        const Tap tap = ys[static_cast<std::size_t>(y)];
        const int next = std::min(tap.at + 1, source.height() - 1);
        if (upperRow != tap.at) {
            if (lowerRow == tap.at) {
                upper.swap(lower);
                lowerRow = -1;
            } else {
                across(tap.at, upper);
            }
            upperRow = tap.at;
        }
        auto* into = reinterpret_cast<quint32*>(out.scanLine(y));
        if (tap.share == 0) {
            std::copy(upper.begin(), upper.end(), into);
            continue;
        }
        if (lowerRow != next) {
            across(next, lower);
            lowerRow = next;
        }
        for (std::size_t x = 0; x < upper.size(); ++x) into[x] = mix(upper[x], lower[x], tap.share);
    }
    return out;
}

}  // namespace

QImage SharpScaled(const QImage& picture, QSize target) {
    if (picture.isNull() || target.isEmpty() || picture.size() == target) return picture;
    const int w = picture.width();
    const int h = picture.height();
    // A 256-colour picture is enlarged straight to full colour, at any factor.
    if (target.width() % w == 0 && target.height() % h == 0 && target.width() >= w &&
        target.height() >= h && picture.format() != QImage::Format_Indexed8)
        return picture.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (target.width() < w || target.height() < h)
        return picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return enlargedSharply(picture, target);
}

QSize ScaledPictureSize(QSize design, qreal ratio) {
    const auto device = [ratio](int px) {
        return static_cast<int>(std::lround(std::lround(px * GameScale()) * ratio));
    };
    return {device(design.width()), device(design.height())};
}

QImage SharpScaledKept(const QImage& picture, QSize target) {
    if (picture.isNull() || picture.size() == target) return picture;
    using Key = QPair<qint64, qint64>;
    // Never destroyed, as above; the cost is the pixels' bytes.
    static auto& cache = *new QCache<Key, QImage>(32 * 1024 * 1024);
    const Key key(picture.cacheKey(), (qint64(target.width()) << 32) | target.height());
    if (const QImage* kept = cache.object(key)) return *kept;
    auto* scaled = new QImage(SharpScaled(picture, target));
    // Kept in the form the painter draws fastest: premultiplied, or opaque.
    if (scaled->format() == QImage::Format_ARGB32)
        scaled->convertTo(QImage::Format_ARGB32_Premultiplied);
    else if (!scaled->hasAlphaChannel() && scaled->format() != QImage::Format_RGB32)
        scaled->convertTo(QImage::Format_RGB32);
    const QImage result = *scaled;
    cache.insert(key, scaled, std::max<qsizetype>(1, scaled->sizeInBytes()));
    return result;
}

QPixmap SharpScaledPixmap(const QPixmap& picture, QSize target) {
    if (picture.isNull() || picture.size() == target) return picture;
    // Keyed by the picture and the size: a picture that changes is a new key.
    // Never destroyed: a pixmap must not outlive the application object.
    // Room for the screens' backgrounds and a bonus picture at twice the
    // design's size (some 8 MB each, the tall picture 18).
    static auto& cache = *new QCache<QString, QPixmap>(64 * 1024 * 1024);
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
