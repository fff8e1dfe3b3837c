// Every screen is built from the one geometry table: caption, client size,
// position, background, and each control's rectangle, visibility, picture,
// caption and font; timers and menus as the table gives them.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <string_view>
#include <vector>

#include "assets/Layouts.h"
#include "controls/Controls.h"
#include "controls/FlexGrid.h"
#include "controls/PictureButton.h"
#include "controls/Scale.h"
#include "controls/Twips.h"
#include "core/Startup.h"
#include "files/Pictures.h"
#include "screens/ACD_Continue.h"
#include "screens/ACD_Main.h"
#include "screens/ACD_OmakeCG0A.h"
#include "screens/ACD_OmakeCG0C.h"
#include "screens/ACD_OmakeMode.h"
#include "screens/ACD_Sub.h"
#include "screens/GameApp.h"
#include "window/Form.h"

// A settings file of the test's own, so a Pelmo.ini left beside the binary
// by a player never changes what the test sees.
static std::string scratchSettings() {
    static QTemporaryDir dir;
    return (dir.path() + QStringLiteral("/Pelmo.ini")).toStdString();
}

using namespace orv;
using namespace orv::ui;
using assets::ControlKind;

namespace {

struct Timer {
    const char* name;
    QTimer* timer;
};

// One screen as built, whoever owns it.
struct Opened {
    Form* form = nullptr;
    const Controls* controls = nullptr;
    std::vector<Timer> timers;
    std::unique_ptr<Form> owned;
};

template <typename Screen>
Opened own(GameApp& game) {
    auto* s = new Screen(game);
    Opened o;
    o.form = s;
    o.controls = &s->Widgets();
    o.owned.reset(s);
    return o;
}

Opened open(GameApp& game, std::string_view name) {
    if (name == "ACD_Sub") return {&game.Sub(), &game.Sub().Widgets(), {}, nullptr};
    if (name == "ACD_Main") {
        InitGameData(game.State());
        auto& main = static_cast<ACD_Main&>(game.FormOf(ScreenId::ACD_Main));
        return {&main,
                &main.Widgets(),
                {{"TimerSnd", &main.TimerSnd()},
                 {"CharaPicTimer", &main.CharaPicTimer()},
                 {"TimerMsg", &main.TimerMsg()},
                 {"CpTurn", &main.CpTurn()}},
                nullptr};
    }
    if (name == "ACD_Continue") return own<ACD_Continue>(game);
    if (name == "ACD_OmakeMode") return own<ACD_OmakeMode>(game);
    if (name == "ACD_OmakeCG0A") {
        Opened o = own<ACD_OmakeCG0A>(game);
        o.timers = {{"TimerSnd", &static_cast<ACD_OmakeCG0A*>(o.form)->TimerSnd()}};
        return o;
    }
    Opened o = own<ACD_OmakeCG0C>(game);
    auto* viewer = static_cast<ACD_OmakeCG0C*>(o.form);
    o.timers = {{"Timer1", &viewer->Timer1()}, {"TimerSnd", &viewer->TimerSnd()}};
    return o;
}

bool isWidget(ControlKind kind) {
    switch (kind) {
        case ControlKind::Button:
        case ControlKind::CheckBox:
        case ControlKind::Image:
        case ControlKind::PictureBox:
        case ControlKind::Label:
        case ControlKind::Line:
            return true;
        default:
            return false;
    }
}

QRect expectedRect(const assets::ControlSpec& c) {
    const QRect r = PxRect(c.left, c.top, c.width, c.height);
    // A line is one pixel thick along its length.
    if (c.kind == ControlKind::Line)
        return {r.x(), r.y(), std::max(1, r.width()), std::max(1, r.height())};
    return r;
}

QString where(const assets::ControlSpec& c) {
    return ControlKey(c.name, c.index);
}

// Whether a rectangle is the twips' rectangle times the scale, each edge and
// each side to within one pixel.
bool scaledWithinAPixel(QRect got, int left, int top, int width, int height, double scale) {
    const auto near = [scale](int px, int twips) {
        return std::abs(px - twips * scale / kTwipsPerPixel) <= 1.0;
    };
    return near(got.x(), left) && near(got.y(), top) && near(got.width(), width) &&
           near(got.height(), height);
}

// The widths of the runs of `colour` along row `y` of `image`, and of the
// runs between them.
void runs(const QImage& image, int y, QColor colour, QList<int>& on, QList<int>& off) {
    int length = 0;
    bool in = image.pixelColor(0, y) == colour;
    for (int x = 0; x <= image.width(); ++x) {
        const bool here = x < image.width() && image.pixelColor(x, y) == colour;
        if (x < image.width() && here == in) {
            ++length;
            continue;
        }
        (in ? on : off) << length;
        in = here;
        length = 1;
    }
}

}  // namespace

class LayoutsTest : public QObject {
    Q_OBJECT
private slots:
    void screenStandsAsTheTableSays_data() {
        QTest::addColumn<QString>("screen");
        for (const auto& s : assets::Screens()) QTest::newRow(s.name) << QString::fromUtf8(s.name);
    }

    void screenStandsAsTheTableSays() {
        QFETCH(QString, screen);
        GameApp game;
        game.UseSettingsFile(scratchSettings());
        const std::string name = screen.toStdString();
        const assets::ScreenSpec& spec = assets::Screen(name);
        Opened o = open(game, name);
        Form& form = *o.form;
        QWidget* client = form.Client();

        QCOMPARE(form.windowTitle(), QStringLiteral("Orvalis"));
        QCOMPARE(client->size(), QSize(Px(spec.clientWidth), Px(spec.clientHeight)));
        // The continue screen and the bonus menu load at the desktop's corner;
        // whoever opens them moves them next.
        const bool corner = name == "ACD_Continue" || name == "ACD_OmakeMode";
        QCOMPARE(form.Top(), corner ? 0 : spec.top);
        QCOMPARE(form.Left(), corner ? 0 : spec.left);

        const QImage shot = client->grab().toImage();
        if (spec.background) {
            const QImage picture = StoredPixmap(spec.background).toImage();
            QCOMPARE(shot.pixelColor(1, 1), picture.pixelColor(1, 1));
            QCOMPARE(shot.pixelColor(400, 2), picture.pixelColor(400, 2));
            // A client a pixel wider than its picture shows a dark seam.
            if (picture.width() < shot.width())
                QCOMPARE(shot.pixelColor(picture.width(), 1), QColor(Qt::black));
        }
        if (spec.backColor != assets::kNoColor)
            QCOMPARE(client->palette().color(QPalette::Window), FromBgr(spec.backColor));

        qsizetype widgets = 0;
        for (const auto& c : spec.controls) {
            if (c.kind == ControlKind::Timer) {
                auto t = std::find_if(o.timers.begin(), o.timers.end(), [&](const Timer& t) {
                    return std::string_view(t.name) == c.name;
                });
                QVERIFY2(t != o.timers.end(), c.name);
                QCOMPARE(t->timer->interval(), c.width);
                continue;
            }
            if (!isWidget(c.kind)) continue;
            ++widgets;
            QWidget* w = o.controls->Get(c.name, c.index);
            QVERIFY2(w->parentWidget() == client, qPrintable(where(c)));
            QCOMPARE(w->geometry(), expectedRect(c));
            QVERIFY2(w->isHidden() != c.visible, qPrintable(where(c)));

            if (c.kind == ControlKind::Image || c.kind == ControlKind::PictureBox) {
                auto* label = static_cast<QLabel*>(w);
                QCOMPARE(label->hasScaledContents(), c.stretch);
                if (c.picture)  // the portrait comes with the battle, not the table
                    QCOMPARE(label->pixmap().toImage(), StoredPixmap(c.picture).toImage());
            }
            if (c.kind == ControlKind::Button) {
                // The stored picture shows centred in the button.
                const QImage picture = StoredPixmap(c.picture).toImage();
                const QImage button = w->grab().toImage();
                const QPoint mid(picture.width() / 2, picture.height() / 2);
                const QPoint offset((button.width() - picture.width()) / 2,
                                    (button.height() - picture.height()) / 2);
                QCOMPARE(button.pixelColor(offset + mid), picture.pixelColor(mid));
            }
            if (c.kind == ControlKind::Label) {
                auto* label = static_cast<QLabel*>(w);
                // The battle screen's load writes the stage and character read-outs.
                const bool written = name == "ACD_Main" && (std::string_view(c.name) == "StageNo" ||
                                                            std::string_view(c.name) == "CharaNo");
                if (!written) QCOMPARE(label->text(), QString::fromUtf8(c.caption));
                QCOMPARE(label->font().bold(), c.bold);
                QCOMPARE(label->font().pixelSize(), (c.fontPoints ? c.fontPoints : 9) * 96 / 72);
                if (c.foreColor != assets::kNoColor)
                    QCOMPARE(label->palette().color(QPalette::WindowText), FromBgr(c.foreColor));
                QCOMPARE(bool(label->alignment() & Qt::AlignHCenter),
                         c.align == assets::Align::Center);
            }
            if (c.kind == ControlKind::CheckBox) {
                QVERIFY(!static_cast<QCheckBox*>(w)->isChecked());
                QVERIFY(static_cast<QCheckBox*>(w)->text().isEmpty());
            }
        }
        QCOMPARE(o.controls->All().size(), widgets);
    }

    void timersStartAsCreated() {
        GameApp game;
        game.UseSettingsFile(scratchSettings());
        Opened main = open(game, "ACD_Main");
        for (const Timer& t : main.timers)
            QCOMPARE(t.timer->isActive(), std::string_view(t.name) == "CpTurn");
        for (const char* viewer : {"ACD_OmakeCG0A", "ACD_OmakeCG0C"}) {
            Opened o = open(game, viewer);
            // The music loop waits for the viewer to be shown with music on.
            for (const Timer& t : o.timers)
                if (std::string_view(t.name) == "TimerSnd") QVERIFY(!t.timer->isActive());
        }
    }

    void battleScreenHasItsMenuGridsAndHiddenReadouts() {
        GameApp game;
        game.UseSettingsFile(scratchSettings());
        Opened o = open(game, "ACD_Main");
        const auto& spec = assets::Screen("ACD_Main");
        QWidget* client = o.form->Client();

        // A menu bar above the client; three entries that act on a click.
        QMenuBar* bar = o.form->MenuBar();
        QCOMPARE(o.form->size(), QSize(809, 602 + bar->height()));
        QStringList captions;
        for (QAction* a : bar->actions()) {
            captions << a->text();
            QVERIFY(a->menu() == nullptr);
        }
        QCOMPARE(captions,
                 (QStringList{QStringLiteral("ゲーム終了"), QStringLiteral("タイトルに戻る"),
                              QStringLiteral("降伏する")}));

        // The fields stand where the table puts them, set up to 19 x 9 cells
        // of 450 twips and sized to them; the small grid keeps its rectangle.
        for (const char* name : {"FG_E", "FG_M"}) {
            auto* grid = client->findChild<FlexGrid*>(QString::fromUtf8(name));
            QVERIFY(grid);
            const auto& c = assets::Control(spec, name);
            QCOMPARE(grid->pos(), QPoint(Px(c.left), Px(c.top)));
            QCOMPARE(grid->Cols(), 19);
            QCOMPARE(grid->Rows(), 9);
            QCOMPARE(grid->ColWidth(18), 450);
            QCOMPARE(grid->RowHeight(8), 450);
            QCOMPARE(grid->size(), QSize(571, 271));
        }
        auto* small = client->findChild<FlexGrid*>(QStringLiteral("FG_D"));
        QVERIFY(small);
        const auto& d = assets::Control(spec, "FG_D");
        QCOMPARE(small->geometry(), PxRect(d.left, d.top, d.width, d.height));

        // The read-outs lie beyond the right edge: never seen, still there.
        for (const char* name :
             {"Turn", "PLShot", "CPShot", "CharaNo", "Label1", "Label2", "Label3"}) {
            QWidget* w = o.controls->Get(name);
            QVERIFY2(!client->rect().intersects(w->geometry()), name);
        }
    }

    // At every scale the screens are the table times the scale: each
    // control's rectangle to within a pixel, fonts grown alike, the fields'
    // cells all of one size and their lines all of one width. The title is
    // built first and laid out anew; the other screens are built at the scale.
    void screensFollowTheGameScale_data() {
        QTest::addColumn<double>("scale");
        for (double s : {1.0, 1.25, 1.5, 2.0, 3.0}) QTest::addRow("%g", s) << s;
    }
    void screensFollowTheGameScale() {
        QFETCH(double, scale);
        GameApp game;
        game.UseSettingsFile(scratchSettings());
        Opened title = open(game, "ACD_Sub");
        const auto restore = qScopeGuard([] { SetGameScale(1.0); });
        SetGameScale(scale);
        for (const auto& spec : assets::Screens()) {
            const std::string name = spec.name;
            Opened o = name == "ACD_Sub" ? std::move(title) : open(game, name);
            QWidget* client = o.form->Client();
            QVERIFY2(scaledWithinAPixel(client->geometry().translated(-client->pos()), 0, 0,
                                        spec.clientWidth, spec.clientHeight, scale),
                     spec.name);
            for (const auto& c : spec.controls) {
                if (!isWidget(c.kind)) continue;
                const QWidget* w = o.controls->Get(c.name, c.index);
                QRect r = w->geometry();
                if (c.kind == ControlKind::Line) r.setHeight(0);  // drawn a pixel thick
                QVERIFY2(scaledWithinAPixel(r, c.left, c.top, c.width, c.height, scale),
                         qPrintable(QStringLiteral("%1 %2 at %3: %4,%5 %6x%7")
                                        .arg(spec.name, where(c))
                                        .arg(scale)
                                        .arg(r.x())
                                        .arg(r.y())
                                        .arg(r.width())
                                        .arg(r.height())));
                if (c.kind == ControlKind::Label)
                    QCOMPARE(static_cast<const QLabel*>(w)->font().pixelSize(),
                             int(std::lround((c.fontPoints ? c.fontPoints : 9) * 96 / 72 * scale)));
            }
            if (name != "ACD_Main") continue;
            for (const char* field : {"FG_E", "FG_M"}) {
                auto* grid = client->findChild<FlexGrid*>(QString::fromUtf8(field));
                const auto& c = assets::Control(spec, field);
                QVERIFY(scaledWithinAPixel(grid->geometry(), c.left, c.top, 19 * 450 + 18,
                                           9 * 450 + 8, scale));
                const int line = grid->DrawnLineWidth();
                for (int r = 0; r < 9; ++r)
                    for (int col = 0; col < 19; ++col) {
                        const QRect cell = grid->CellRect(col, r).adjusted(0, 0, line, line);
                        QVERIFY(std::abs(cell.width() - 30 * scale) <= 1.0);
                        QVERIFY(std::abs(cell.height() - 30 * scale) <= 1.0);
                    }
            }
        }
        // The lines as drawn: white cells between grey lines, every line as
        // wide as every other, every cell within a pixel of every other.
        FlexGrid grid;
        grid.SetCols(19);
        grid.SetRows(9);
        for (int i = 0; i < 19; ++i) grid.SetColWidth(i, 450);
        for (int i = 0; i < 9; ++i) grid.SetRowHeight(i, 450);
        grid.SetWidthTwips(19 * 450);
        grid.SetHeightTwips(9 * 450);
        const QImage shot = grid.grab().toImage();
        for (const bool across : {true, false}) {
            const QImage image = across ? shot : shot.transformed(QTransform().rotate(90));
            QList<int> lines, cells;
            runs(image, ScaledPx(10), QColor(0x80, 0x80, 0x80), lines, cells);
            QCOMPARE(cells.size(), across ? 19 : 9);
            QCOMPARE(lines.size(), across ? 19 : 9);
            // Whole pixels, as wide as the scale's whole part.
            for (int width : lines) QCOMPARE(width, std::max(1, int(scale)));
            QVERIFY(*std::max_element(cells.begin(), cells.end()) -
                        *std::min_element(cells.begin(), cells.end()) <=
                    1);
        }
    }

    // The scale that fits: the desktop's when the largest screen (the
    // battle with its menu bar) and its title bar fit the screen's free
    // area, else the largest that does; the full screen's scale fills one
    // side exactly.
    void scaleThatFitsTheScreen() {
        const QSizeF battle(809, 602 + 22);
        const QMargins frame(1, 26, 1, 1);
        const QSize hd(1920, 1080);
        QCOMPARE(ScaleThatFits(1.5, hd, battle, frame), 1.5);
        QCOMPARE(ScaleThatFits(1.25, hd, battle, frame), 1.25);
        for (double wanted : {1.75, 2.0, 3.0}) {
            const double s = ScaleThatFits(wanted, hd, battle, frame);
            QVERIFY(std::ceil(battle.height() * s) + 27 <= 1080);
            QVERIFY(std::ceil(battle.height() * (s + 0.05)) + 27 > 1080);
        }
        // The title at 150 % on that screen: whole, not 1602 x 1202.
        const double s = ScaleThatFits(1.5, QSize(1920, 1040), battle, frame);
        QVERIFY(std::ceil(601 * s) + 27 <= 1040 && std::ceil(801 * s) + 2 <= 1920);
        QCOMPARE(ScaleThatFits(3.0, QSize(3840, 2160), battle, frame), 3.0);
        QCOMPARE(ScaleThatFits(1.0, QSize(640, 480), battle, frame), 0.7);
        QCOMPARE(ScaleThatFits(1.0, QSize(100, 100), battle, frame), kMinScale);
        for (QSize screen : {hd, QSize(2560, 1440), QSize(1280, 1024)}) {
            const double fill = ScaleToFill(screen, battle);
            QVERIFY(std::ceil(battle.width() * fill) <= screen.width());
            QVERIFY(std::ceil(battle.height() * fill) <= screen.height());
            QVERIFY(std::min(screen.width() - battle.width() * fill,
                             screen.height() - battle.height() * fill) < 1.5);
        }
    }

    // Pixel art at 1.5: every picture pixel becomes a block of one size or
    // a blend at its edge, never blocks of two sizes (nearest-neighbour's
    // 1-2-1-2); at 2 it is pixel for pixel.
    void picturesScaleSharply() {
        QImage checks(8, 1, QImage::Format_RGB32);
        for (int x = 0; x < 8; ++x) checks.setPixel(x, 0, x % 2 ? 0xFFFFFF : 0x000000);
        const QImage twice = SharpScaled(checks, {16, 2});
        for (int x = 0; x < 16; ++x)
            QCOMPARE(twice.pixel(x, 1) & 0xFFFFFF, checks.pixel(x / 2, 0) & 0xFFFFFF);
        const QImage half = SharpScaled(checks, {12, 1});
        QList<int> pure;  // widths of the runs of pure black or pure white
        int run = 0;
        int last = -1;
        for (int x = 0; x <= 12; ++x) {
            const int v = x < 12 ? qRed(half.pixel(x, 0)) : 128;
            const int clean = v < 8 ? 0 : v > 247 ? 1 : -1;
            if (run && clean != last) {
                pure << run;
                run = 0;
            }
            if (clean >= 0) ++run;
            last = clean;
        }
        QCOMPARE(pure.size(), 8);  // no picture pixel lost in a blend
        QCOMPARE(*std::max_element(pure.begin(), pure.end()), 1);
        // A 256-colour background comes out as the same picture in full
        // colour does, not grainy.
        const QImage title = StoredBackground(assets::Screen("ACD_Sub").background).toImage();
        const QImage fromTable = SharpScaled(title, title.size() * 3 / 2);
        const QImage full =
            SharpScaled(title.convertToFormat(QImage::Format_RGB32), title.size() * 3 / 2);
        qint64 off = 0;
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x)
                off += std::abs(qGray(full.pixel(x, y)) - qGray(fromTable.pixel(x, y)));
        QVERIFY2(off <= qint64(full.width()) * full.height(), qPrintable(QString::number(off)));
    }

    void tallBonusPictureIsClippedByItsWindow() {
        GameApp game;
        game.UseSettingsFile(scratchSettings());
        Opened o = open(game, "ACD_OmakeCG0C");
        auto* viewer = static_cast<ACD_OmakeCG0C*>(o.form);
        QCOMPARE(viewer->Image1()->size(), QSize(800, 1400));
        const QImage shot = viewer->grab().toImage();
        const QImage picture = StoredPixmap("ACD_OmakeCG0C.Image1").toImage();
        QCOMPARE(shot.size(), QSize(801, 601));
        QCOMPARE(shot.pixelColor(400, 599), picture.pixelColor(400, 599));
        QCOMPARE(viewer->Timer1().interval(), 30);
    }
};

QTEST_MAIN(LayoutsTest)
#include "LayoutsTest.moc"
