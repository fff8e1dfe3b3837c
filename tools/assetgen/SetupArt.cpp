// The Windows setup program's pictures: the tall one beside the Welcome and
// Finish pages and the strip at the left of every page's header, in the title
// screen's dusk. Each is composed in the pixels of a 96-DPI screen and drawn
// afresh at every scale, so a high-DPI screen gets sharp edges, not a blown-up
// small picture.
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

#include "Art.h"
#include "ArtKit.h"

namespace orv::assetgen {
namespace {

const QColor kSilhouette(16, 14, 18);
const QColor kSunRim(255, 160, 80);

// A picture of `design` scaled by `scale`, with the painter in design pixels.
QImage ScaledCanvas(QSize design, qreal scale, QPainter& p) {
    QImage image =
        NewCanvas(qRound(design.width() * scale), qRound(design.height() * scale));
    p.begin(&image);
    Smooth(p);
    p.scale(image.width() / qreal(design.width()), image.height() / qreal(design.height()));
    return image;
}

// The title screen's sky, from night at the top to the sunset at the horizon.
void DrawDusk(QPainter& p, qreal width, qreal horizon, QPointF sun, qreal sunRadius, int stars) {
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0.0, QColor(16, 20, 54));
    sky.setColorAt(0.45, QColor(72, 46, 96));
    sky.setColorAt(0.8, QColor(196, 92, 78));
    sky.setColorAt(1.0, QColor(250, 170, 80));
    p.fillRect(QRectF(0, 0, width, horizon), sky);
    Dice dice(41);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < stars; ++i) {
        p.setBrush(QColor(255, 255, 240, int(dice.Range(90, 230))));
        p.drawEllipse(QPointF(dice.Range(0, width), dice.Range(0, horizon * 0.4)), 0.6, 0.6);
    }
    QRadialGradient glow(sun, sunRadius * 5);
    glow.setColorAt(0.0, QColor(255, 230, 150, 200));
    glow.setColorAt(0.25, QColor(255, 170, 90, 90));
    glow.setColorAt(1.0, QColor(255, 120, 60, 0));
    p.fillRect(QRectF(0, 0, width, horizon), glow);
    p.setBrush(QColor(255, 226, 140));
    p.drawEllipse(sun, sunRadius, sunRadius);
}

// Hills from `base` up to `height` above it, down to `bottom`.
void DrawHills(QPainter& p, qreal width, qreal base, qreal height, qreal bottom, double scale,
               std::uint32_t seed, const QColor& colour) {
    QPainterPath hills;
    hills.moveTo(0, bottom);
    for (qreal x = 0; x <= width + 1; x += 0.5)
        hills.lineTo(x, base - height * Fractal(x / scale, 0.5, seed, 4));
    hills.lineTo(width + 1, bottom);
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(hills);
}

// A vehicle black against the sunset, its edge lit from behind.
void DrawBacklit(QPainter& p, bool tank, const QRectF& box) {
    const QRectF lit = box.translated(-box.width() / 120, -box.width() / 120);
    if (tank) {
        DrawTank(p, lit, kSunRim, Qt::transparent);
        DrawTank(p, box, kSilhouette, Qt::transparent);
    } else {
        DrawCommandTruck(p, lit, kSunRim, Qt::transparent);
        DrawCommandTruck(p, box, kSilhouette, Qt::transparent);
    }
}

// The game's name in the title screen's gold, with its shadow.
void DrawName(QPainter& p, int pixelSize, QPointF centre, qreal top, qreal bottom) {
    const QFont font = GameFont(pixelSize);
    QLinearGradient gold(0, top, 0, bottom);
    gold.setColorAt(0.0, QColor(255, 250, 210));
    gold.setColorAt(0.45, QColor(250, 206, 90));
    gold.setColorAt(0.55, QColor(214, 140, 30));
    gold.setColorAt(1.0, QColor(255, 214, 120));
    const qreal rim = pixelSize / 26.0;
    DrawCaption(p, QStringLiteral("Orvalis"), font, centre + QPointF(rim, rim),
                QColor(0, 0, 0, 150), QColor(0, 0, 0, 150), rim, rim / 2);
    DrawCaption(p, QStringLiteral("Orvalis"), font, centre, gold, QColor(50, 20, 10), rim,
                rim / 2);
}

}  // namespace

QImage PaintSetupSide(qreal scale) {
    const QSize design = kSetupSideSize;
    const qreal w = design.width(), h = design.height();
    const qreal horizon = 212;
    QPainter p;
    QImage image = ScaledCanvas(design, scale, p);
    DrawDusk(p, w, horizon, QPointF(112, horizon - 4), 20, 40);
    DrawName(p, 36, QPointF(w / 2, 46), 28, 64);
    QLinearGradient bar(12, 0, w - 12, 0);
    bar.setColorAt(0.0, QColor(255, 200, 90, 0));
    bar.setColorAt(0.5, QColor(255, 200, 90, 220));
    bar.setColorAt(1.0, QColor(255, 200, 90, 0));
    p.fillRect(QRectF(12, 70, w - 24, 1.5), bar);

    DrawHills(p, w, horizon + 2, 40, h, 70, 11, QColor(92, 58, 92));
    DrawHills(p, w, horizon + 14, 24, h, 40, 23, QColor(58, 40, 62));
    QLinearGradient ground(0, horizon + 10, 0, h);
    ground.setColorAt(0.0, QColor(70, 58, 44));
    ground.setColorAt(1.0, QColor(22, 20, 16));
    p.fillRect(QRectF(0, horizon + 18, w, h - horizon - 18), ground);
    DrawHills(p, w, horizon + 30, 10, h, 30, 31, QColor(54, 44, 36));

    DrawBacklit(p, false, QRectF(96, horizon + 6, 40, 26));
    DrawBacklit(p, true, QRectF(10, horizon + 16, 50, 30));
    DrawBacklit(p, true, QRectF(-14, horizon + 26, 136, 82));
    p.setPen(Qt::NoPen);
    Dice dice(5);
    for (int i = 0; i < 10; ++i) {
        p.setBrush(QColor(120, 96, 76, int(dice.Range(30, 70))));
        p.drawEllipse(QPointF(dice.Range(-20, 20), dice.Range(h - 46, h - 8)), dice.Range(8, 18),
                      dice.Range(6, 12));
    }
    p.end();
    return image;
}

QImage PaintSetupHeader(qreal scale) {
    const QSize design = kSetupHeaderSize;
    const qreal w = design.width(), h = design.height();
    const qreal horizon = 44;
    QPainter p;
    QImage image = ScaledCanvas(design, scale, p);
    DrawDusk(p, w, horizon, QPointF(118, horizon - 2), 7, 16);
    DrawHills(p, w, horizon, 10, h, 30, 11, QColor(92, 58, 92));
    DrawHills(p, w, horizon + 5, 5, h, 18, 23, QColor(54, 44, 36));
    DrawBacklit(p, true, QRectF(96, horizon - 9, 30, 18));
    DrawName(p, 28, QPointF(58, 24), 12, 36);
    p.end();
    return image;
}

}  // namespace orv::assetgen
