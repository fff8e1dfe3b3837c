// The battle screen's timers driven tick by tick: the message slide, the face
// going back to normal, and the music loop with the commands it sends.
#include <QLabel>
#include <QtTest>

#include "controls/Twips.h"
#include "files/Pictures.h"
#include "rules/MessageLine.h"
#include "rules/Reactions.h"
#include "screens/ACD_Main.h"
#include "screens/ACD_Sub.h"
#include "screens/FlowKit.h"

using namespace orv::testkit;

namespace {

// Cuts the cell-th 215 by 443 strip from Chara-0.bmp: cell 0 starts at x 0, cell 1 at x 215 and
// cell 2 at x 430. The tests expect cell 0 at rest, cell 1 after the angry reaction and cell 2
// after the smiling one. The copy is converted to RGB32 so QCOMPARE compares pixels rather than
// image formats.
QImage face(int cell) {
    return LoadAppPicture("\\img\\Chara-0.bmp")
        .copy(cell * 215, 0, 215, 443)
        .convertToFormat(QImage::Format_RGB32);
}

// Converts the face on screen to the same RGB32 format as face(), so the two can be compared pixel
// for pixel.
QImage shownFace(ACD_Main* main) {
    return main->CharaImg()->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class BattleTimersTest : public QObject {
    Q_OBJECT
private:
    // init() replaces both recorders before each test, so seen boxes, sound commands and the
    // answered mode never carry over between tests.
    Boxes boxes;
    Sounds sounds;

private slots:
    void init() { InstallRecorders(boxes, sounds); }
    void cleanup() { RemoveRecorders(); }

    void messageRestsThenSlidesAwayAndANewOneStartsOver() {
        GameApp game(1);
        game.Main();
        game.OpenBattleScreen();
        ACD_Main* main = game.Main_();
        main->CpTurn().stop();  // ticks by hand only
        QTimer& timer = main->TimerMsg();

        // A new message starts the timer at 1 ms. The first tick sets the line at rest at 4360
        // twips and switches to a 2000 ms pause. The second tick switches to 33 ms steps without
        // moving. Each later tick drops the line by 40 twips, so nine ticks give 4360 + 9 × 40 =
        // 4720, and the tenth tick stops the timer there.
        ShowMessage(main->Engine(), "first");
        QCOMPARE(timer.interval(), 1);
        QVERIFY(timer.isActive());
        main->TimerMsg_Timer();
        QCOMPARE(main->MsgTop(), 4360);
        QCOMPARE(main->Label_Msg()->y(), Px(4360));
        QCOMPARE(timer.interval(), 2000);
        main->TimerMsg_Timer();
        QCOMPARE(timer.interval(), 33);
        QCOMPARE(main->MsgTop(), 4360);
        QList<int> tops;
        for (int i = 0; i < 9; ++i) {
            main->TimerMsg_Timer();
            tops << main->MsgTop();
        }
        QCOMPARE(tops, (QList<int>{4400, 4440, 4480, 4520, 4560, 4600, 4640, 4680, 4720}));
        QVERIFY(timer.isActive());
        main->TimerMsg_Timer();
        QVERIFY(!timer.isActive());
        QCOMPARE(main->MsgTop(), 4720);
        QCOMPARE(main->Label_Msg()->text(), QStringLiteral("first"));

        // Mid-slide, a new message is shown at rest again for the full pause.
        ShowMessage(main->Engine(), "second");
        // Three ticks after "second" are the rest, the pause and one 40-twip step, which leaves
        // the line at 4400.
        main->TimerMsg_Timer();
        main->TimerMsg_Timer();
        main->TimerMsg_Timer();
        QCOMPARE(main->MsgTop(), 4400);
        ShowMessage(main->Engine(), "third");
        QCOMPARE(main->Label_Msg()->text(), QStringLiteral("third"));
        // Although the line was already sliding, the next tick after "third" puts it back at rest
        // at 4360, with the full 2000 ms pause.
        main->TimerMsg_Timer();
        QCOMPARE(main->MsgTop(), 4360);
        QCOMPARE(timer.interval(), 2000);
    }

    void reactionFaceLastsFourteenTicksAfterTheLastReaction() {
        GameApp game(1);
        game.Main();
        game.OpenBattleScreen();
        ACD_Main* main = game.Main_();
        main->CpTurn().stop();
        QCOMPARE(shownFace(main), face(0));

        // A reaction changes the face and the message line at once and starts the 150 ms face
        // timer.
        SetCharaFace(main->Engine(), "怒り");
        QCOMPARE(shownFace(main), face(1));
        QCOMPARE(main->Label_Msg()->text(), QStringLiteral("えーっ、ひどいですわぁ"));
        QVERIFY(main->CharaPicTimer().isActive());
        QCOMPARE(main->CharaPicTimer().interval(), 150);
        for (int i = 0; i < 7; ++i) main->CharaPicTimer_Timer();  // about a second

        // The second reaction restarts the count. It comes 7 ticks after the first, yet the face
        // stays for 14 more ticks rather than returning at the first reaction's fourteenth tick.
        SetCharaFace(main->Engine(), "笑顔");
        QCOMPARE(shownFace(main), face(2));
        QCOMPARE(main->Label_Msg()->text(), QStringLiteral("良い感じですわ"));
        // 13 ticks of 150 ms make 1950 ms, and the smiling face is still shown.
        for (int i = 0; i < 13; ++i) main->CharaPicTimer_Timer();
        QCOMPARE(shownFace(main), face(2));  // 1.95 s after the second reaction
        main->CharaPicTimer_Timer();
        QCOMPARE(shownFace(main), face(0));
        QVERIFY(!main->CharaPicTimer().isActive());
    }

    void musicLoopsOnlyWhenSwitchedOn() {
        GameApp game(1);
        game.Main();
        game.OpenBattleScreen();
        ACD_Main* main = game.Main_();
        main->CpTurn().stop();
        // Opening the battle screen sends "close all " (with its trailing space) before the play
        // command for MainBGM.wav.
        QVERIFY(sounds.commands.contains(QStringLiteral("close all ")));
        const int play = sounds.commands.indexOf(QRegularExpression("^play \".*MainBGM.wav\"$"));
        QVERIFY(play > sounds.commands.indexOf(QStringLiteral("close all ")));
        QVERIFY(main->TimerSnd().isActive());

        // While the music plays, the poll sends only its question.
        sounds.commands.clear();
        main->TimerSnd_Timer();
        QCOMPARE(sounds.commands.size(), 1);
        QVERIFY(sounds.commands[0].startsWith("status \"") &&
                sounds.commands[0].endsWith("MainBGM.wav\" mode"));
        // Once it has stopped, it starts over: close, open, play.
        sounds.mode = QStringLiteral("stopped");
        sounds.commands.clear();
        main->TimerSnd_Timer();
        // The four commands are the status question, then close, open and play of the same file.
        QCOMPARE(sounds.commands.size(), 4);
        QVERIFY(sounds.commands[1].startsWith("close \"") &&
                sounds.commands[2].startsWith("open \"") &&
                sounds.commands[3].startsWith("play \""));
        main->RetTitle_Click();
    }

    void musicSwitchedOffSendsNoMusicCommandAtAll() {
        // Ticking the box writes the settings file; keep it out of the shared folder.
        QTemporaryDir settings;
        GameApp game(1);
        // The checkbox writes the settings, so the game is pointed at the temporary file before
        // the title is shown.
        game.UseSettingsFile(settings.filePath("Pelmo.ini").toStdString());
        game.Main();
        // A ticked BGM box means the music is off.
        game.Sub().CheckBGM()->setChecked(true);
        // Cleared here so that only the commands sent while the battle screen opens are compared.
        sounds.commands.clear();
        game.OpenBattleScreen();
        ACD_Main* main = game.Main_();
        main->CpTurn().stop();
        QCOMPARE(sounds.commands, QStringList{QStringLiteral("close all ")});
        QVERIFY(!main->TimerSnd().isActive());
    }
};

QTEST_MAIN(BattleTimersTest)
#include "BattleTimersTest.moc"
