/*
 * Builds a screen's widgets from its control table and keeps them placed at the game's scale.
 * Controls makes one widget for each control of a kind it knows and files it under ControlKey. On
 * each ScaleEvents::changed, placeControl lays every widget out again. Get fetches a widget by
 * name and index, and a missing one is fatal. PictureLabel draws its picture resampled for the
 * device ratio, and the Prepare functions request the same scaled pictures ahead of time at the
 * same sizes.
 */
#include "controls/Controls.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "controls/OutOfSight.h"
#include "controls/PictureButton.h"
#include "controls/Twips.h"
#include "core/Fatal.h"
#include "files/Language.h"
#include "files/Pictures.h"

namespace orv::ui {

using assets::ControlKind;
using assets::ControlSpec;

// A negative index means the control is not one of an array: ("Command", 4) gives "Command(4)",
// while ("Command", -1) gives "Command".
QString ControlKey(const char* name, int index) {
    QString key = QString::fromUtf8(name);
    if (index >= 0) key += QStringLiteral("(%1)").arg(index);
    return key;
}

// Red sits in the low byte and blue in the third: 0x0000FF gives pure red, 0xFF0000 pure blue, and
// the top byte is ignored.
QColor FromBgr(Long color) {
    const auto c = static_cast<unsigned>(color);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The interval in milliseconds comes from the row's width; the return value is whether its height
// is non-zero. A row of any other kind is fatal.
bool TimerFromTable(QTimer& timer, const assets::ScreenSpec& spec, const char* name) {
    const ControlSpec& c = assets::Control(spec, name);
    if (c.kind != ControlKind::Timer) FatalError(std::string(name) + " is not a timer");
    timer.setObjectName(QString::fromUtf8(name));
    timer.setInterval(c.width);
    return c.height != 0;
}

QStringList GameFontFamilies() {
    return {QString::fromUtf8(assets::kGridFont), QStringLiteral("MS PGothic"),
            QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
            QStringLiteral("Noto Sans CJK JP")};
}

QFont GameFont(int points, bool bold) {
    QFont font;
    font.setFamilies(GameFontFamilies() << QStringLiteral("sans-serif"));
    // Points at 96 dpi, fixed in pixels so the layout does not depend on the
    // display's idea of its resolution, and grown with the game's scale.
    font.setPixelSize(std::max(1, ScaledPx(points * 96 / 72)));
    font.setBold(bold);
    return font;
}

namespace {

// The device pixels a picture label draws its picture in: the label's own
// size when it stretches the picture, else the picture at the game's scale.
QSize drawnSize(const QPixmap& picture, bool stretched, QSize label, qreal ratio) {
    if (!stretched) return ScaledPictureSize(picture.size(), ratio);
    // For example, a 100 x 20 label at ratio 1.5 asks for 150 x 30 device pixels.
    return {int(std::lround(label.width() * ratio)), int(std::lround(label.height() * ratio))};
}

}  // namespace

PictureLabel::PictureLabel(QWidget* parent) : QLabel(parent) {}

void PictureLabel::paintEvent(QPaintEvent* event) {
    const QPixmap picture = pixmap();
    if (picture.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    QPixmap scaled =
        SharpScaledPixmap(picture, drawnSize(picture, hasScaledContents(), size(), ratio));
    // With the ratio set, the painter draws the device pixels at their logical size, so the
    // picture fills the label instead of coming out ratio times too large. It always goes at the
    // top-left.
    if (scaled.devicePixelRatio() != ratio) scaled.setDevicePixelRatio(ratio);
    QPainter(this).drawPixmap(0, 0, scaled);
}

namespace {

// The labels were sized for their Japanese captions: an English one that
// runs past its label is set in a smaller size until it fits. (Not a
// narrower stretch, which Windows' font engine ignores.)
void narrowToFit(QLabel* label, int width) {
    QFont font = label->font();
    // The font shrinks one pixel at a time, but never below two thirds of its size or below 6 px:
    // a 12 px caption stops at 8 px even if it still runs over.
    const int floor = std::max(6, font.pixelSize() * 2 / 3);
    while (font.pixelSize() > floor && QFontMetrics(font).horizontalAdvance(label->text()) > width)
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
}

// Geometry and font at the game's scale: on creation and whenever it changes.
void placeControl(QWidget* w, const ControlSpec& c) {
    const QRect rect = PxRect(c.left, c.top, c.width, c.height);
    switch (c.kind) {
        case ControlKind::Label: {
            auto* label = static_cast<QLabel*>(w);
            // The font must be set before narrowToFit measures with it; 9 points is used when the
            // table gives none. The label then falls through to the common setGeometry.
            label->setFont(GameFont(c.fontPoints ? c.fontPoints : 9, c.bold));
            narrowToFit(label, rect.width());
            break;
        }
        case ControlKind::Line:
            // A line of zero width or height in the table is still drawn one pixel thick.
            w->setGeometry(rect.x(), rect.y(), std::max(1, rect.width()),
                           std::max(1, rect.height()));
            return;
        default:
            break;
    }
    w->setGeometry(rect);
}

QWidget* makeControl(QWidget* parent, const ControlSpec& c, int clientWidth) {
    QWidget* w = nullptr;
    switch (c.kind) {
        case ControlKind::Button: {
            auto* b = new PictureButton(StoredPixmap(c.picture), parent);
            if (c.backColor != assets::kNoColor) {
                QPalette pal = b->palette();
                pal.setColor(QPalette::Button, FromBgr(c.backColor));
                b->setPalette(pal);
            }
            w = b;
            break;
        }
        case ControlKind::CheckBox: {
            auto* box = new QCheckBox(parent);
            box->setFocusPolicy(Qt::NoFocus);
            w = box;
            break;
        }
        case ControlKind::Image:
        case ControlKind::PictureBox: {
            auto* label = new PictureLabel(parent);
            if (c.picture) label->setPixmap(StoredPixmap(c.picture));
            label->setScaledContents(c.stretch);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            w = label;
            break;
        }
        case ControlKind::Label: {
            auto* label = new QLabel(parent);
            if (c.left >= clientWidth) MarkOutOfSight(label);
            label->setText(c.caption ? Tr(c.caption, kCaption) : QString());
            label->setAlignment(
                (c.align == assets::Align::Center ? Qt::AlignHCenter : Qt::AlignLeft) |
                Qt::AlignVCenter);
            label->setAttribute(Qt::WA_TranslucentBackground);
            if (c.foreColor != assets::kNoColor) {
                QPalette pal = label->palette();
                pal.setColor(QPalette::WindowText, FromBgr(c.foreColor));
                label->setPalette(pal);
            }
            w = label;
            break;
        }
        case ControlKind::Line: {
            auto* line = new QFrame(parent);
            line->setAutoFillBackground(true);
            QPalette pal = line->palette();
            pal.setColor(QPalette::Window, FromBgr(c.foreColor));
            line->setPalette(pal);
            w = line;
            break;
        }
        // Kinds without a case, Timer among them, get no widget; the constructor leaves them out
        // of the map, so Get on one of them is fatal.
        default:
            return nullptr;
    }
    w->setObjectName(ControlKey(c.name, c.index));
    placeControl(w, c);
    w->setVisible(c.visible);
    return w;
}

}  // namespace

Controls::Controls(QWidget* parent, const assets::ScreenSpec& spec) {
    QList<QPair<QWidget*, const ControlSpec*>> placed;
    for (const ControlSpec& c : spec.controls) {
        if (QWidget* w = makeControl(parent, c, spec.clientWidth)) {
            widgets_.insert(ControlKey(c.name, c.index), w);
            placed.append({w, &c});
        }
    }
    // The tables live as long as the program; the widgets as long as `parent`.
    QObject::connect(&ScaleEvents::Instance(), &ScaleEvents::changed, parent, [placed] {
        for (const auto& [w, c] : placed) placeControl(w, *c);
    });
}

QWidget* Controls::Get(const char* name, int index) const {
    QWidget* w = widgets_.value(ControlKey(name, index), nullptr);
    if (!w) FatalError("No control " + ControlKey(name, index).toStdString());
    return w;
}

// Requests the background at the size ScaledPictureSize gives for this ratio and discards the
// pixmap; a screen without a background is skipped.
void PrepareScaledBackground(const assets::ScreenSpec& spec, qreal ratio) {
    if (!spec.background) return;
    const QPixmap background = StoredBackground(spec.background);
    SharpScaledPixmap(background, ScaledPictureSize(background.size(), ratio));
}

void PrepareScaledPictures(const assets::ScreenSpec& spec, qreal ratio) {
    PrepareScaledBackground(spec, ratio);
    for (const ControlSpec& c : spec.controls) {
        // Only picture controls that have a picture are requested, sized by the same drawnSize
        // call over the same PxRect that PictureLabel::paintEvent uses, so the sizes match what
        // gets painted at this ratio.
        if ((c.kind != ControlKind::Image && c.kind != ControlKind::PictureBox) || !c.picture)
            continue;
        const QRect rect = PxRect(c.left, c.top, c.width, c.height);
        SharpScaledPixmap(StoredPixmap(c.picture),
                          drawnSize(StoredPixmap(c.picture), c.stretch, rect.size(), ratio));
    }
}

}  // namespace orv::ui
