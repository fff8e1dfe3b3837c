// A form under a menu bar keeps the client size of its table, paints its
// picture on the client, and its menu-bar entries act on a click.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QToolButton>
#include <QtTest>

#include "assets/Layouts.h"
#include "controls/Controls.h"
#include "controls/GameStyle.h"
#include "controls/Twips.h"
#include "files/Pictures.h"
#include "window/Form.h"
#include "window/GameWindow.h"
#include "window/Program.h"

using namespace orv;
using namespace orv::ui;

class FormTest : public QObject {
    Q_OBJECT
private slots:
    // First, before any menu bar: one whose entries fit loads no image format
    // plugin; one that overflows shows the desktop style's arrows for the rest.
    void aMenuBarLoadsNoImageFormatPluginWhileItsEntriesFit() {
        UseGameStyle();
        Form form(assets::Screen("ACD_Main"));
        form.MenuBarAction(QStringLiteral("ゲーム終了"), [] {});
        form.show();
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly) && !maps.readAll().contains("/imageformats/"));
        for (int i = 0; i < 20; ++i) form.MenuBarAction(QStringLiteral("タイトルに戻る"), [] {});
        auto* more = form.MenuBar()->findChild<QToolButton*>();
        QTRY_VERIFY(more->isVisible());
        QVERIFY(!more->icon().pixmap(16).isNull());
    }

    // The battle's menu bar and the title's check boxes grow with the game's
    // scale as its words do, at any scale, fullscreen's odd ones included.
    void menuBarAndCheckBoxesFollowTheScale() {
        UseGameStyle();
        auto measure = [](double scale) {
            SetGameScale(scale);
            Form form(assets::Screen("ACD_Main"));
            form.MenuBarAction(QStringLiteral("ゲーム終了"), [] {});
            QCheckBox box;
            const int indicator =
                box.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &box);
            return std::pair(form.MenuBar()->height(), indicator);
        };
        const auto [bar, indicator] = measure(1.0);
        for (double scale : {1.5, 1.73, 2.0}) {
            const auto [grownBar, grownIndicator] = measure(scale);
            const QString what = QStringLiteral("at %1: bar %2 (%3 at 1), box %4 (%5 at 1)")
                                     .arg(scale)
                                     .arg(grownBar)
                                     .arg(bar)
                                     .arg(grownIndicator)
                                     .arg(indicator);
            QVERIFY2(std::abs(grownBar - bar * scale) <= 1, qPrintable(what));
            QVERIFY2(std::abs(grownIndicator - indicator * scale) <= 1, qPrintable(what));
        }
        SetGameScale(1.0);
    }

    // Wayland first where a compositor runs, with X11 to fall back on; X11
    // where none does; and the player's own choice above both.
    void windowSystemFollowsTheDesktop() {
        const QByteArray chosen = qgetenv("QT_QPA_PLATFORM"), wayland = qgetenv("WAYLAND_DISPLAY");
        const struct {
            const char* compositor;
            const char* player;
            const char* expected;
        } cases[] = {{"wayland-0", nullptr, "wayland;xcb"},
                     {nullptr, nullptr, "xcb"},
                     {"wayland-0", "offscreen", "offscreen"},
                     {nullptr, "wayland", "wayland"}};
        for (const auto& c : cases) {
            c.compositor ? qputenv("WAYLAND_DISPLAY", c.compositor) : qunsetenv("WAYLAND_DISPLAY");
            c.player ? qputenv("QT_QPA_PLATFORM", c.player) : qunsetenv("QT_QPA_PLATFORM");
            ChooseWindowSystem();
            QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray(c.expected));
        }
        qputenv("QT_QPA_PLATFORM", chosen);
        wayland.isNull() ? qunsetenv("WAYLAND_DISPLAY") : qputenv("WAYLAND_DISPLAY", wayland);
    }

    void withoutMenuBarTheFormIsItsClient() {
        Form form(assets::Screen("ACD_Sub"));
        QCOMPARE(form.Client(), &form);
        QCOMPARE(form.size(), QSize(801, 601));
        QVERIFY(form.findChild<QMenuBar*>() == nullptr);
    }

    void menuBarSitsAboveAClientOfTheTableSize() {
        Form form(assets::Screen("ACD_Main"));
        int ends = 0;
        QAction* endGame = form.MenuBarAction(QStringLiteral("ゲーム終了"), [&] { ++ends; });
        form.MenuBarAction(QStringLiteral("タイトルに戻る"), [] {});
        auto* label = new QLabel(form.Client());
        label->setGeometry(10, 20, 30, 40);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        QMenuBar* bar = form.MenuBar();
        QVERIFY(form.Client() != &form);
        QVERIFY(bar->height() > 0);
        QCOMPARE(form.Client()->size(), QSize(809, 602));
        QCOMPARE(form.Client()->pos(), QPoint(0, bar->height()));
        QCOMPARE(form.size(), QSize(809, 602 + bar->height()));
        QCOMPARE(label->mapTo(&form, QPoint(0, 0)), QPoint(10, 20 + bar->height()));

        // A top-level entry without a drop-down: one click runs it once.
        QVERIFY(endGame->menu() == nullptr);
        QCOMPARE(bar->actions().size(), 2);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(endGame).center());
        QCOMPARE(ends, 1);

        // The background picture starts at the client's corner, not under the
        // bar, every pixel as the screen's own format has it; it is held as
        // stored, a byte a pixel.
        const QImage picture =
            StoredPixmap("ACD_Main").toImage().convertToFormat(QImage::Format_RGB32);
        const QImage client = form.Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect shown = picture.rect() & client.rect();
        QCOMPARE(client.copy(shown), picture.copy(shown));
        QCOMPARE(StoredBackground("ACD_Main").depth(), 8);
    }

    // A caption longer than its label is set in the largest size that fits.
    void aLongCaptionTakesTheLargestSizeThatFits() {
        const char* text = "Surrender the battle";
        QFont smaller = GameFont(9, false);
        smaller.setPixelSize(smaller.pixelSize() - 1);
        const int width = QFontMetrics(smaller).horizontalAdvance(QString::fromUtf8(text));
        const assets::ControlSpec label{
            "Caption", -1, assets::ControlKind::Label, 0, 0, Twips(width), 300, nullptr, text};
        QWidget parent;
        const Controls controls(&parent,
                                {"Test", 0, 0, 9000, 6000, nullptr, assets::kNoColor, {&label, 1}});
        QCOMPARE(controls.As<QLabel>("Caption")->font().pixelSize(), smaller.pixelSize());
    }

    // A screen shown again after it was hidden stands where it is told and
    // the window does not move for it, also when the window went elsewhere
    // while the screen was hidden; telling a hidden screen moves nothing.
    void aScreenShownAgainStandsWhereItIsTold() {
        GameWindow window;
        Form title(assets::Screen("ACD_Sub"), &window);
        Form battle(assets::Screen("ACD_Main"), &window);
        const auto follow = [](Form& next, const Form& from) {
            next.SetTop(from.Top());
            next.SetLeft(from.Left());
            next.ShowForm();
            QCoreApplication::processEvents();
        };
        title.SetLeft(1500);
        title.SetTop(1200);
        title.ShowForm();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint first(PlacePx(1500), PlacePx(1200));
        QCOMPARE(window.ClientPos(), first);
        follow(battle, title);
        QVERIFY(!title.isVisible());
        QCOMPARE(window.ClientPos(), first);
        // The player takes the window elsewhere; the hidden title stays put.
        const QPoint moved = first + QPoint(150, 90);
        window.MoveClientTo(moved);
        QTRY_COMPARE(window.ClientPos(), moved);
        QCOMPARE(QPoint(title.Left(), title.Top()), QPoint(1500, 1200));
        follow(title, battle);
        QCOMPARE(window.ClientPos(), moved);
        QCOMPARE(title.Left(), PlaceTwips(moved.x()));
        // Told a place while hidden, the battle goes there once shown.
        battle.SetLeft(600);
        battle.SetTop(450);
        QCoreApplication::processEvents();
        QCOMPARE(window.ClientPos(), moved);
        battle.ShowForm();
        QTRY_COMPARE(window.ClientPos(), QPoint(PlacePx(600), PlacePx(450)));
        QCOMPARE(title.Left(), PlaceTwips(moved.x()));  // hidden where the window was
    }

    void unloadCanBeCancelled() {
        struct Keeper : Form {
            using Form::Form;
            bool keep = true;
            int asked = 0;
            void Form_Unload(bool& cancel) override {
                ++asked;
                cancel = keep;
            }
        } form(assets::Screen("ACD_Continue"));
        form.show();
        QVERIFY(!form.Unload());
        QVERIFY(form.isVisible());
        QVERIFY(!form.IsUnloaded());
        form.keep = false;
        QVERIFY(form.Unload());
        QVERIFY(form.IsUnloaded());
        QCOMPARE(form.asked, 2);
    }
};

QTEST_MAIN(FormTest)
#include "FormTest.moc"
