// Message boxes: what the player sees, the answers, timers ticking meanwhile,
// and the responder that answers for tests.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QStyle>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "assets/Layouts.h"
#include "controls/Controls.h"
#include "controls/GameStyle.h"
#include "controls/Scale.h"
#include "controls/Twips.h"
#include "files/Language.h"
#include "window/Form.h"
#include "window/GameWindow.h"
#include "window/MessageBox.h"

using namespace orv;
using namespace orv::ui;

namespace {

struct SeenBox {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::Information;
    QList<QMessageBox::StandardButton> buttons;
    bool onTop = false;
};

// Looks at the open box once it is up, then presses `press`.
void answerWhenOpen(SeenBox& seen, QMessageBox::StandardButton press) {
    QTimer::singleShot(100, [&seen, press] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* b : box->buttons()) seen.buttons << box->standardButton(b);
        // On top, with a close button only: minimizing a box would take the game with it.
        const Qt::WindowFlags flags = box->windowFlags();
        seen.onTop = flags.testFlag(Qt::WindowStaysOnTopHint) &&
                     !flags.testFlag(Qt::WindowMinimizeButtonHint) &&
                     !flags.testFlag(Qt::WindowMaximizeButtonHint) &&
                     flags.testFlag(Qt::WindowCloseButtonHint);
        box->button(press)->click();
    });
}

// The game window showing a screen, for the boxes drawn inside it; no
// window at all for the boxes that are windows of their own.
struct Host {
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<Form> screen;
};
Host host(bool inside) {
    Host h;
    if (!inside) return h;
    h.window = std::make_unique<GameWindow>();
    h.screen = std::make_unique<Form>(assets::Screen("ACD_Continue"), h.window.get());
    h.window->Show(*h.screen);
    return h;
}

// The box on screen, on either path.
QMessageBox* shownBox() {
    QMessageBox* box = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (qobject_cast<QMessageBox*>(w) && w->isVisible()) box = static_cast<QMessageBox*>(w);
    return box;
}

// What is wrong with the layout of an open box, or nothing.
QString layoutFault(QMessageBox& box, bool withIcon) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
    if (!label || !icon) return QStringLiteral("no words or icon label");
    // Where the words start: the label's place and its alignment in it.
    const QRect room = label->contentsRect().translated(label->mapTo(&box, QPoint()));
    const int spare = room.width() - label->fontMetrics().horizontalAdvance(label->text());
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    const int words = room.left() + (align & Qt::AlignHCenter ? spare / 2
                                     : align & Qt::AlignRight ? spare
                                                              : 0);
    // Qt sets the words a small indent off the icon column.
    const int gap = ScaledPx(24);
    if (withIcon) {
        if (!icon->isVisible()) return QStringLiteral("no icon");
        const int iconRight = icon->geometry().right();
        if (words <= iconRight || words > iconRight + gap)
            return QStringLiteral("words at %1, icon ends at %2").arg(words).arg(iconRight);
    } else if (words > box.layout()->contentsMargins().left() + gap) {
        return QStringLiteral("words at %1 of a box %2 wide").arg(words).arg(box.width());
    }
    // The buttons, centred under the words.
    QRect buttons;
    for (QAbstractButton* b : box.buttons())
        if (b->isVisible()) buttons |= QRect(b->mapTo(&box, QPoint()), b->size());
    if (buttons.isEmpty() || std::abs(buttons.center().x() - box.rect().center().x()) > 2)
        return QStringLiteral("buttons from %1 to %2 in a box %3 wide")
            .arg(buttons.left())
            .arg(buttons.right())
            .arg(box.width());
    // The title whole: the frame's caption inside the window, the desktop's
    // title bar (with room for its buttons) on a window of its own.
    if (auto* caption = box.parentWidget() ? box.parentWidget()->findChild<QLabel*>(QStringLiteral("BoxTitle")) : nullptr) {
        const int needs = caption->fontMetrics().horizontalAdvance(caption->text());
        if (caption->contentsRect().width() < needs)
            return QStringLiteral("caption %1 px for %2").arg(caption->contentsRect().width()).arg(needs);
    } else if (box.width() < QFontMetrics(GameFont(9, true)).horizontalAdvance(box.windowTitle()) + 100) {
        return QStringLiteral("box %1 px wide for its title").arg(box.width());
    }
    return {};
}

}  // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void yesNoBoxShowsTextTitleAndAnswers() {
        for (auto [press, expected] : {std::pair{QMessageBox::Yes, BoxAnswer::Yes},
                                       std::pair{QMessageBox::No, BoxAnswer::No}}) {
            SeenBox seen;
            answerWhenOpen(seen, press);
            const BoxAnswer answer = ShowBox(nullptr, QStringLiteral("終了してよろしいですか？"),
                                             QStringLiteral("確認"), BoxButtons::YesNo);
            QCOMPARE(answer, expected);
            QCOMPARE(seen.title, QStringLiteral("確認"));
            QCOMPARE(seen.text, QStringLiteral("終了してよろしいですか？"));
            QCOMPARE(seen.icon, QMessageBox::NoIcon);
            QCOMPARE(seen.buttons.size(), 2);
            QVERIFY(seen.buttons.contains(QMessageBox::Yes));
            QVERIFY(seen.buttons.contains(QMessageBox::No));
            QVERIFY(seen.onTop);
        }
    }

    // Every box answers the same keys in a window of its own and drawn inside
    // the game window: Enter, keypad Enter, Space and Y take the first
    // button, N and Escape No (Escape closes an OK box), Tab moves on to
    // the next button; letters an OK box has no button for leave it open.
    void keysAnswerBoxesOnBothPaths() {
        enum Kind { Question, Result, Error };
        using Keys = QList<QPair<int, Qt::KeyboardModifiers>>;
        const Keys enter{{Qt::Key_Return, Qt::NoModifier}};
        const Keys keypad{{Qt::Key_Enter, Qt::KeypadModifier}};
        const Keys space{{Qt::Key_Space, Qt::NoModifier}};
        const Keys esc{{Qt::Key_Escape, Qt::NoModifier}};
        const Keys yes{{Qt::Key_Y, Qt::NoModifier}};
        const Keys no{{Qt::Key_N, Qt::NoModifier}};
        const Keys tabEnter{{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}};
        struct Row {
            Keys keys;
            Kind kind;
            int answer;  // the button pressed, or 0 while the box stays open
        };
        const Row rows[] = {
            {enter, Question, QMessageBox::Yes},   {keypad, Question, QMessageBox::Yes},
            {space, Question, QMessageBox::Yes},   {esc, Question, QMessageBox::No},
            {yes, Question, QMessageBox::Yes},     {no, Question, QMessageBox::No},
            {tabEnter, Question, QMessageBox::No},
        };
        QList<Row> table(std::begin(rows), std::end(rows));
        for (Kind kind : {Result, Error}) {
            for (const Keys& keys : {enter, keypad, space, esc, tabEnter})
                table.append({keys, kind, QMessageBox::Ok});
            for (const Keys& keys : {yes, no}) table.append({keys, kind, 0});
        }

        for (bool inside : {false, true}) {
            // Drawn inside where there is a game window to draw in (this
            // platform is not plain X11), a window of its own where not.
            const auto [window, screen] = host(inside);
            if (inside) QVERIFY(QTest::qWaitForWindowActive(window.get()));
            for (const Row& row : table) {
                const QString what = QStringLiteral("%1 box, %2 path, keys %3")
                                         .arg(row.kind)
                                         .arg(inside ? "in-window" : "window")
                                         .arg(QKeySequence(row.keys.last().first).toString());
                int pressed = -1;
                bool stayedOpen = false;
                QString fault;
                QTimer::singleShot(0, [&] {
                    QPointer<QWidget> box = shownBox();
                    if (!box || bool(qobject_cast<GameWindow*>(box->window())) != inside)
                        fault = QStringLiteral("not shown on its path");
                    // The desktop's tools learn of a box inside from the role.
                    const QString role =
                        row.kind == Question ? "ACD_Continue+YesNo" : "ACD_Continue+Ok";
                    if (inside && window->windowRole() != role)
                        fault = QStringLiteral("role ") + window->windowRole();
                    // A window of its own is active once the desktop says so
                    // (one that never is, the key below finds out).
                    (void)QTest::qWaitFor([&box] {
                        QWidget* focus = QApplication::focusWidget();
                        return box && focus && box->isAncestorOf(focus);
                    });
                    // What a player's key reaches: the widget with the focus.
                    for (const auto& [k, mods] : row.keys) {
                        QWidget* target = QApplication::focusWidget();
                        if (!box || !target || !box->isAncestorOf(target)) {
                            fault = QStringLiteral("the keyboard is not on the box's buttons");
                            break;
                        }
                        QTest::keyClick(target, Qt::Key(k), mods);
                    }
                    // A letter clicks its button after a moment, as a click shows.
                    if (QTest::qWaitFor([&box] { return !box || !box->isVisible(); }, 1000)) return;
                    stayedOpen = true;
                    if (auto* open = qobject_cast<QMessageBox*>(box.data()))
                        open->done(open->buttons().size() > 1 ? QMessageBox::No : QMessageBox::Ok);
                });
                if (row.kind == Question) {
                    const BoxAnswer answer =
                        ShowBox(screen.get(), QStringLiteral("終了してよろしいですか？"),
                                QStringLiteral("確認"), BoxButtons::YesNo);
                    pressed = answer == BoxAnswer::Yes ? QMessageBox::Yes : QMessageBox::No;
                } else if (row.kind == Result) {
                    ShowOk(screen.get(), QStringLiteral("You Lose"), QStringLiteral("戦闘結果"));
                    pressed = QMessageBox::Ok;
                } else {
                    ShowErrorBox(QStringLiteral("img\\Chara-0.bmp"),
                                 QStringLiteral("Orvalis: error"));
                    pressed = QMessageBox::Ok;
                }
                QVERIFY2(fault.isEmpty(), qPrintable(what + QStringLiteral(": ") + fault));
                QVERIFY2(stayedOpen == (row.answer == 0), qPrintable(what));
                if (row.answer) QVERIFY2(pressed == row.answer, qPrintable(what));
                QCOMPARE(OpenBoxCount(), 0);
                if (inside) QCOMPARE(window->windowRole(), QStringLiteral("ACD_Continue"));
            }
        }
    }

    // A box grows with the game on both paths: its words, its buttons and
    // its margins in the same proportion as the screens behind it.
    void boxesGrowWithTheGame() {
        UseGameStyle();
        auto measure = [](double scale, bool inside) {
            SetGameScale(scale);
            const Host shown = host(inside);
            QList<int> sizes;  // text, button height, button width, top margin
            QTimer::singleShot(0, [&] {
                QMessageBox* box = shownBox();
                if (!box) return;
                auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                QAbstractButton* yes = box->button(QMessageBox::Yes);
                sizes = {QFontMetrics(label->font()).height(), yes->sizeHint().height(),
                         yes->sizeHint().width(), box->layout()->contentsMargins().top()};
                box->done(QMessageBox::No);
            });
            AskYesNo(shown.screen.get(), QStringLiteral("終了してよろしいですか？"),
                     QStringLiteral("確認"));
            return sizes;
        };
        for (bool inside : {false, true}) {
            const QList<int> plain = measure(1.0, inside);
            QCOMPARE(plain.size(), 4);
            for (double scale : {1.5, 1.73, 2.0}) {
                const QList<int> grown = measure(scale, inside);
                QCOMPARE(grown.size(), 4);
                for (int i = 0; i < 4; ++i)
                    QVERIFY2(std::abs(grown[i] - plain[i] * scale) <= 1 + (i == 2) * 2,
                             qPrintable(QStringLiteral("%1 path, at %2: measure %3 is %4, %5 at 1")
                                            .arg(inside ? "in-window" : "window")
                                            .arg(scale)
                                            .arg(i)
                                            .arg(grown[i])
                                            .arg(plain[i])));
            }
        }
        SetGameScale(1.0);
    }

    // A box's layout at every scale on both paths: its words start just
    // right of its icon (at the margin without one), however wide its title
    // makes it; its buttons stand centred under them; its title shows whole.
    void boxesLayOutTitleIconWordsAndButtons() {
        UseGameStyle();
        const QString longTitle = QStringLiteral("Orvalis: the picture could not be loaded");
        for (bool inside : {false, true}) {
            for (double scale : {1.0, 1.5, 2.0}) {
                SetGameScale(scale);
                const Host shown = host(inside);
                for (bool icon : {false, true}) {
                    QString fault;
                    QTimer::singleShot(0, [&] {
                        QMessageBox* box = shownBox();
                        if (!box) return;
                        fault = layoutFault(*box, icon);
                        box->done(QMessageBox::Ok);
                    });
                    if (icon)
                        ShowErrorBox(QStringLiteral("img\\Chara-0.bmp"), longTitle);
                    else
                        ShowBox(shown.screen.get(), QStringLiteral("You Lose"), longTitle,
                                BoxButtons::Ok);
                    QVERIFY2(fault.isEmpty(),
                             qPrintable(QStringLiteral("%1 path, at %2, %3: %4")
                                            .arg(inside ? "in-window" : "window")
                                            .arg(scale)
                                            .arg(icon ? "icon" : "no icon", fault)));
                }
            }
        }
        SetGameScale(1.0);
    }

    // Qt's own buttons speak the game's language, and every box is as wide
    // as its title and its text need: a desktop cuts a longer title to "...".
    void boxesSpeakTheGamesLanguageAndFitTheirTitles() {
        const char* const boxes[][2] = {
            {"終了してよろしいですか？", "確認"},
            {"　    -You Win-", "戦闘結果"},
            {"You Lose", "戦闘結果"},
            {"Cannot load the picture img/Chara-0.bmp: missing", "Orvalis: error"}};
        for (Language language : {Language::Japanese, Language::English}) {
            UseLanguage(language);
            for (const auto& [text, title] : boxes) {
                const bool question = QByteArray(title) == "確認";
                QStringList buttons;
                int width = 0;
                QFont titleFont, textFont;
                QTimer::singleShot(0, [&] {
                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    if (!box) return;
                    for (QAbstractButton* b : box->buttons()) buttons << b->text();
                    width = box->width();
                    box->done(question ? QMessageBox::No : QMessageBox::Ok);
                });
                ShowBox(nullptr, Tr(text), Tr(title),
                        question ? BoxButtons::YesNo : BoxButtons::Ok);
                const QString what = Tr(title) + QLatin1Char('|') + Tr(text);
                // Beside the title: the title bar's icon and buttons.
                const int needs =
                    std::max(QFontMetrics(GameFont(9, true)).horizontalAdvance(Tr(title)) + 100,
                             QFontMetrics(GameFont(9, false)).horizontalAdvance(Tr(text)));
                QVERIFY2(
                    width >= needs,
                    qPrintable(QStringLiteral("%1: %2 px for %3").arg(what).arg(width).arg(needs)));
                if (!question) continue;
                QCOMPARE(buttons.size(), 2);
                for (const QString& b : buttons)
                    QVERIFY2(HasJapanese(b) == (language == Language::Japanese), qPrintable(b));
            }
        }
        UseLanguage(Language::Japanese);
    }

    void okBoxKeepsTimersTicking() {
        int ticks = 0;
        QTimer clock;
        clock.setInterval(10);
        connect(&clock, &QTimer::timeout, this, [&] { ++ticks; });
        clock.start();
        SeenBox seen;
        answerWhenOpen(seen, QMessageBox::Ok);
        ShowOk(nullptr, QStringLiteral("勝利！"), QStringLiteral("結果"));
        QCOMPARE(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        QVERIFY2(ticks >= 3, qPrintable(QString::number(ticks)));
    }

    // The clock can unload a screen while a box of its own is open (a battle
    // lost behind the quit question): the screen goes out of sight at once,
    // but lives until the outermost box is answered, then goes.
    void aScreenUnloadedBehindItsBoxOutlivesTheBox() {
        auto* form = new Form(assets::Screen("ACD_Continue"));
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        QPointer<Form> screen(form);
        bool hiddenAtOnce = false, aliveUnderTheOuterBox = false;
        QTimer::singleShot(50, form, [&] {
            // A second box over the first, and the unload behind both.
            SeenBox inner;
            answerWhenOpen(inner, QMessageBox::Ok);
            ShowOk(form, QStringLiteral("You Lose"), QStringLiteral("戦闘結果"));
            QVERIFY(form->Unload());
            hiddenAtOnce = !form->isVisible();
        });
        QTimer::singleShot(400, [&] {
            aliveUnderTheOuterBox = !screen.isNull();
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            box->button(QMessageBox::No)->click();
        });
        QVERIFY(
            !AskYesNo(form, QStringLiteral("終了してよろしいですか？"), QStringLiteral("確認")));
        QVERIFY(hiddenAtOnce);
        QVERIFY(aliveUnderTheOuterBox);
        QCOMPARE(OpenBoxCount(), 0);
        QTRY_VERIFY(screen.isNull());
    }

    void responderAnswersInsteadOfABox() {
        QStringList asked;
        SetBoxResponder([&](const QString& text, const QString& title, BoxButtons buttons) {
            asked << title + QLatin1Char('|') + text;
            return buttons == BoxButtons::YesNo ? BoxAnswer::No : BoxAnswer::Ok;
        });
        QVERIFY(
            !AskYesNo(nullptr, QStringLiteral("終了してよろしいですか？"), QStringLiteral("確認")));
        ShowOk(nullptr, QStringLiteral("text"), QStringLiteral("title"));
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
        SetBoxResponder(nullptr);
        QCOMPARE(asked, (QStringList{QStringLiteral("確認|終了してよろしいですか？"),
                                     QStringLiteral("title|text")}));
    }
};

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
