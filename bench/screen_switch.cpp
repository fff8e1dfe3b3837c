// Screen-switch measurements, run by hand under Xvfb: time from a click to the
// new screen painted (title -> battle, battle -> title), and resident memory
// over 200 trips title -> battle -> title. The first click comes once the
// title has been painted and idle for a second, as a player's would; the
// first trip and the first 20 are told apart from the rest. As the game
// does, the screens come at the desktop's scale (Xft.dpi) or --scale F, in
// a window or with --fullscreen. Then each change among the other screens,
// once.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "BenchKit.h"
#include "controls/Scale.h"
#include "screens/ACD_Main.h"
#include "screens/ACD_Sub.h"
#include "screens/GameApp.h"
#include "window/Form.h"
#include "window/GameWindow.h"
#include "window/MessageBox.h"

using namespace orv;
using namespace orv::ui;
using namespace orv::bench;

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    double scale = 0;
    bool fullScreen = false;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--scale" && i + 1 < argc) scale = std::atof(argv[++i]);
        if (QByteArray(argv[i]) == "--fullscreen") fullScreen = true;
    }
    SetBoxResponder([](const QString&, const QString&, BoxButtons) { return BoxAnswer::Ok; });
    // A player who has won the bonus mode: the title offers the bonus menu.
    QTemporaryDir folder;
    const QString settings = folder.filePath(QStringLiteral("Pelmo.ini"));
    QFile ini(settings);
    if (ini.open(QIODevice::WriteOnly)) ini.write("[CLR]\r\nCH0=1\r\nCH1=1\r\nCH2=1\r\n");
    ini.close();
    GameApp game(7);
    game.UseSettingsFile(settings.toStdString());
    game.Window().FitToScreen(scale);
    game.Window().SetFullScreen(fullScreen);
    game.Main();
    std::printf("scale %.3f%s\n", GameScale(), fullScreen ? ", fullscreen" : "");
    ACD_Sub& sub = game.Sub();
    PaintWatch titlePaint;
    sub.installEventFilter(&titlePaint);
    WaitFor([&] { return sub.isVisible() && titlePaint.painted; });
    QElapsedTimer idle;
    idle.start();
    WaitFor([&] { return idle.elapsed() >= 1000; });

    std::vector<double> toBattle, toTitle;
    for (int trip = 1; trip <= 200; ++trip) {
        QElapsedTimer t;
        t.start();
        QTest::mouseClick(sub.Command4(), Qt::LeftButton);
        QPointer<ACD_Main> main = game.Main_();
        PaintWatch battlePaint;
        main->Client()->installEventFilter(&battlePaint);
        WaitFor([&] { return battlePaint.painted; });
        toBattle.push_back(t.nsecsElapsed() / 1e6);

        titlePaint.painted = false;
        t.restart();
        main->RetTitle_Click();
        WaitFor([&] { return titlePaint.painted && main.isNull(); });
        toTitle.push_back(t.nsecsElapsed() / 1e6);
        if (trip == 1 || trip == 20 || trip == 100 || trip == 200)
            std::printf("trip %d: rss %ld kB\n", trip, ResidentKb());
    }
    const std::vector<double> first20(toBattle.begin(), toBattle.begin() + 20);
    std::printf("title->battle first trip: %.2f ms; trips 1-20: median %.2f ms, max %.2f ms\n",
                toBattle.front(), median(first20),
                *std::max_element(first20.begin(), first20.end()));
    std::printf("title->battle click to painted: median %.2f ms, max %.2f ms\n", median(toBattle),
                *std::max_element(toBattle.begin(), toBattle.end()));
    std::printf("battle->title click to painted: median %.2f ms, max %.2f ms\n", median(toTitle),
                *std::max_element(toTitle.begin(), toTitle.end()));
    // The other screens, each change once as a player makes it: the
    // continue screen and back, the bonus menu, its two viewers and back.
    const auto change = [&](ScreenId to, Form& from, const char* label) {
        // Half a second on each screen, as a player's would be at least.
        QElapsedTimer looked;
        looked.start();
        WaitFor([&] { return looked.elapsed() >= 500; });
        QElapsedTimer t;
        t.start();
        game.SwitchForm(to, &from);
        Form& shown = game.FormOf(to);
        PaintWatch paint;
        paint.clock = &t;
        shown.Client()->installEventFilter(&paint);
        WaitFor([&] { return paint.paintedMs > 0; });
        std::printf("%s: %.2f ms\n", label, paint.paintedMs);
        shown.Client()->removeEventFilter(&paint);
        return &shown;
    };
    Form* at = change(ScreenId::ACD_Continue, sub, "title->continue");
    at = change(ScreenId::ACD_Sub, *at, "continue->title");
    at = change(ScreenId::ACD_OmakeMode, *at, "title->bonus menu");
    at = change(ScreenId::ACD_OmakeCG0A, *at, "bonus menu->viewer A");
    at = change(ScreenId::ACD_OmakeMode, *at, "viewer A->bonus menu");
    at = change(ScreenId::ACD_OmakeCG0C, *at, "bonus menu->viewer C");
    at = change(ScreenId::ACD_OmakeMode, *at, "viewer C->bonus menu");
    change(ScreenId::ACD_Sub, *at, "bonus menu->title");
    return 0;
}
