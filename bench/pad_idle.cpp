// CPU of the game left idle while it waits for a pad, and with one plugged
// in (SDL's virtual pad), on the title and in a battle; run by hand under a
// display. A core's share over SECONDS (default 30) for each.
#include <SDL.h>
#include <sys/resource.h>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "BenchKit.h"
#include "screens/ACD_Main.h"
#include "screens/GameApp.h"
#include "screens/PadPlay.h"
#include "window/MessageBox.h"

using namespace orv::ui;
using orv::bench::WaitFor;

namespace {

double cpuSeconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return use.ru_utime.tv_sec + use.ru_stime.tv_sec +
           (use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

void idle(const char* what, int seconds) {
    const double before = cpuSeconds();
    // The game's own loop, as it idles: nothing here polls.
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    std::printf("%s: %.3f %% of a core\n", what, 100 * (cpuSeconds() - before) / seconds);
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
    SetBoxResponder([](const QString&, const QString&, BoxButtons) { return BoxAnswer::No; });
    GameApp game(7);
    game.Main();
    game.UsePads();
    WaitFor([] { return SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0; });
    idle("title, no pad", seconds);
    game.OpenBattleScreen();
    idle("battle, no pad", seconds);

    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    SDL_Joystick* pad = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&desc));
    WaitFor([&] { return game.Pads()->Connected(); });
    idle("battle, a pad plugged in", seconds);
    game.Main_()->RetTitle_Click();
    idle("title, a pad plugged in", seconds);
    SDL_JoystickClose(pad);
    return 0;
}
