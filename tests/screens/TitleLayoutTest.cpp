// The title window is built from its geometry table.
#include <QCheckBox>
#include <QTemporaryDir>
#include <QtTest>

#include "assets/Layouts.h"
#include "controls/Twips.h"
#include "screens/ACD_Sub.h"
#include "screens/GameApp.h"

// A settings file of the test's own, so a Pelmo.ini left beside the binary
// by a player never changes what the test sees.
static std::string scratchSettings() {
    // The directory lives until the program ends, so every call returns the same path inside it;
    // the directory starts empty, so no Pelmo.ini is there unless the game writes one.
    static QTemporaryDir dir;
    return (dir.path() + QStringLiteral("/Pelmo.ini")).toStdString();
}

using namespace orv;
using namespace orv::ui;

class TitleLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void windowHasCaptionAndClientSize() {
        GameApp game;
        game.UseSettingsFile(scratchSettings());
        game.Main();
        ACD_Sub& sub = game.Sub();
        QVERIFY(sub.isVisible());
        QCOMPARE(sub.windowTitle(), QStringLiteral("Orvalis"));
        QCOMPARE(sub.size(), QSize(801, 601));
        QCOMPARE(sub.Top(), 1350);
        QCOMPARE(sub.Left(), 1680);
    }

    void controlsStandAtTheirRectangles() {
        GameApp game;
        game.UseSettingsFile(scratchSettings());
        game.Main();
        // The count check catches widgets built beyond the table's entry for ACD_Sub, and the loop
        // catches any listed control that stands at the wrong place or has the wrong visibility.
        const auto& spec = assets::Screen("ACD_Sub");
        QCOMPARE(game.Sub().Widgets().All().size(), qsizetype(spec.controls.size()));
        for (const auto& c : spec.controls) {
            QWidget* w = game.Sub().Widgets().Get(c.name, c.index);
            // PxRect turns the table's left, top, width and height into the rectangle that the
            // widget's geometry must equal.
            QCOMPARE(w->geometry(), PxRect(c.left, c.top, c.width, c.height));
            QCOMPARE(w->isVisible(), c.visible);
        }
        // Without a settings file the bonus button stays hidden and all three option boxes start
        // unticked; the sound box also carries no caption text.
        QVERIFY(!game.Sub().Command_Omake()->isVisible());
        QVERIFY(!game.Sub().CheckSE()->isChecked());
        QVERIFY(!game.Sub().CheckBGM()->isChecked());
        QVERIFY(!game.Sub().LowSpecMode()->isChecked());
        QVERIFY(game.Sub().CheckSE()->text().isEmpty());
    }
};

QTEST_MAIN(TitleLayoutTest)
#include "TitleLayoutTest.moc"
