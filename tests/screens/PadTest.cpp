// The game from a game pad alone, with SDL's virtual pad: a battle from the
// title to the result and the continue screen, the boxes answered (the quit
// question's No and Yes, the result's OK: the bottom button is every box's Enter), a
// held stick, a pad pulled out mid-battle; and the help naming the buttons.
#include <SDL.h>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include "files/Language.h"
#include "rules/Texts.h"
#include "screens/ACD_Continue.h"
#include "screens/ACD_Main.h"
#include "screens/ACD_Sub.h"
#include "screens/FlowKit.h"
#include "screens/HowToPlay.h"
#include "screens/PadPlay.h"

using namespace orv::testkit;
using orv::ui::Tr;

namespace {

// A pad of the given maker's ids, plugged in while it lives.
class VirtualPad {
public:
    VirtualPad(Uint16 vendor, Uint16 product) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.vendor_id = vendor;
        desc.product_id = product;
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        joystick_ = SDL_JoystickOpen(index_);
    }
    ~VirtualPad() { Pull(); }
    bool Ok() const { return joystick_ != nullptr; }
    // Down, and up a moment later - also when the press opened a box, whose
    // own loop the test then waits in.
    void Press(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(joystick_, button, 1);
        QTimer::singleShot(60, [joystick = joystick_, button] {
            SDL_JoystickSetVirtualButton(joystick, button, 0);
        });
        QTest::qWait(150);
    }
    bool Down(SDL_GameControllerButton button) const {
        return SDL_JoystickGetButton(joystick_, button) != 0;
    }
    void Stick(Sint16 x) { SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, x); }
    void Pull() {
        if (!joystick_) return;
        SDL_JoystickClose(joystick_);
        SDL_JoystickDetachVirtual(index_);
        joystick_ = nullptr;
    }

private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

constexpr Uint16 kXboxVendor = 0x045e, kXboxOne = 0x02ea;

// The box drawn inside the window, when one is open.
QMessageBox* openBox() {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
    return nullptr;
}

// Once a box opens - the press that opens it waits in the box's own loop -
// notes its words and answers it with `button`.
void answerBox(VirtualPad& pad, SDL_GameControllerButton button, QString& words) {
    auto* watch = new QTimer;
    QObject::connect(watch, &QTimer::timeout, [watch, &pad, button, &words] {
        QMessageBox* box = openBox();
        if (!box || pad.Down(button)) return;  // the press that opened it still held
        watch->stop();
        watch->deleteLater();
        words = box->text();
        pad.Press(button);
    });
    watch->start(20);
}

int cursorCol(FlexGrid* grid) {
    return grid->CursorShown() ? grid->CursorCol() : -1;
}

}  // namespace

class PadTest : public QObject {
    Q_OBJECT
    Sounds sounds;

private slots:
    void init() {
        sounds = Sounds{};
        sounds.Install();
    }
    void cleanup() { sound::SetMciBackend({}); }

    void aPadPlaysTheGame() {
        StartedGame game(3);
        game.UsePads();
        QTRY_VERIFY_WITH_TIMEOUT(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 5000);
        auto pad = std::make_unique<VirtualPad>(kXboxVendor, kXboxOne);
        QVERIFY(pad->Ok());
        QTRY_VERIFY(game.Pads()->Connected());

        // The title's start button has the keyboard: the bottom button starts.
        pad->Press(SDL_CONTROLLER_BUTTON_A);
        QTRY_VERIFY(game.Main_() && game.Main_()->isVisible());
        ACD_Main* battle = game.Main_();
        battle->CpTurn().stop();
        battle->CpTurn_Timer();  // the deployment opens
        // Seven vehicles, a cell to the right each, with the D-pad and A.
        for (int i = 0; i < 7; ++i) {
            pad->Press(SDL_CONTROLLER_BUTTON_A);
            pad->Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        }
        int placed = 0;
        for (int c = 0; c < 19; ++c)
            for (int r = 0; r < 9; ++r) placed += game.State().Board_M(c, r) != "";
        QCOMPARE(placed, 7);

        // A held stick repeats as a held key does, and stops when let go.
        FlexGrid* field = battle->FG_E()->CursorShown() ? battle->FG_E() : battle->FG_M();
        const int from = cursorCol(field);
        pad->Stick(32767);
        QTest::qWait(800);
        pad->Stick(0);
        QTest::qWait(100);
        const int to = cursorCol(field);
        QVERIFY2(to - from >= 3, qPrintable(QStringLiteral("%1 -> %2").arg(from).arg(to)));
        QTest::qWait(300);
        QCOMPARE(cursorCol(field), to);

        // The right button asks whether to quit; the right button says No.
        QString words;
        answerBox(*pad, SDL_CONTROLLER_BUTTON_B, words);
        pad->Press(SDL_CONTROLLER_BUTTON_B);
        QTRY_COMPARE(words, Tr(text::kQuitQuestion));
        QTRY_VERIFY(!openBox());
        QVERIFY(battle->isVisible());

        // Pulled out mid-battle: the game goes on, and the keys still play.
        pad->Pull();
        QTRY_VERIFY(!game.Pads()->Connected());
        QTest::keyClick(battle, Qt::Key_Left);
        QCOMPARE(cursorCol(field), to - 1);
        // Plugged in again: Start opens the menu, the D-pad walks it, A
        // chooses "降伏する"; the result box's OK, then the continue screen.
        pad = std::make_unique<VirtualPad>(kXboxVendor, kXboxOne);
        QTRY_VERIFY(game.Pads()->Connected());
        pad->Press(SDL_CONTROLLER_BUTTON_START);
        QTRY_VERIFY(battle->MenuBar()->hasFocus());
        pad->Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        pad->Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        words.clear();
        answerBox(*pad, SDL_CONTROLLER_BUTTON_A, words);
        pad->Press(SDL_CONTROLLER_BUTTON_A);
        QTRY_VERIFY(!words.isEmpty());  // the result
        QTRY_VERIFY(game.FormOf(ScreenId::ACD_Continue).isVisible());
        // B on the continue screen: back to the title.
        pad->Press(SDL_CONTROLLER_BUTTON_B);
        QTRY_VERIFY(game.Sub().isVisible());
        QVERIFY(game.Pads()->PadLastUsed());
        QTest::keyClick(game.Sub().focusWidget(), Qt::Key_Tab);
        QVERIFY(!game.Pads()->PadLastUsed());
        // The quit question's other answer: the bottom button says Yes.
        words.clear();
        answerBox(*pad, SDL_CONTROLLER_BUTTON_A, words);
        QVERIFY(AskQuitQuestion(&game.Sub()));
        QCOMPARE(words, Tr(text::kQuitQuestion));
    }

    // The help names the pad's controls as its maker prints them.
    void helpNamesThePadsButtons() {
        const QString xbox = HowToPlayText(SDL_CONTROLLER_TYPE_XBOXONE);
        const QString ps = HowToPlayText(SDL_CONTROLLER_TYPE_PS4);
        const QString nintendo = HowToPlayText(SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO);
        for (const QString& help : {xbox, ps, nintendo})
            QVERIFY(help.contains(Tr("十字キー")) && help.contains(Tr("左スティック")));
        QVERIFY(xbox.contains(QStringLiteral("<td>A</td>")) &&
                xbox.contains(QStringLiteral("View")));
        QVERIFY(ps.contains(QStringLiteral("<td>×</td>")) &&
                ps.contains(QStringLiteral("OPTIONS")));
        // Confirm is the bottom button on every pad: B on Nintendo's.
        QVERIFY(nintendo.contains(QStringLiteral("<td>B</td>")) &&
                nintendo.contains(QStringLiteral("−")));
        QVERIFY(!ps.contains(QStringLiteral("<td>A</td>")));
    }
};

QTEST_MAIN(PadTest)
#include "PadTest.moc"
