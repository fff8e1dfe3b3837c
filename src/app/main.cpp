// Orvalis: start-up wiring and the command line only.
#include <QApplication>
#include <cstdio>

#include "app/Answers.h"
#include "app/CommandLine.h"
#include "controls/GameStyle.h"
#include "controls/Scale.h"
#include "files/Language.h"
#include "screens/GameApp.h"
#include "window/GameWindow.h"
#include "window/OneGame.h"
#include "window/Program.h"

int main(int argc, char** argv) {
    // Before any window: --help and --version need no display at all.
    const orv::app::Answers answers = orv::app::OpenAnswers();
    const orv::app::CommandLine line =
        orv::app::ReadCommandLine(argc, argv, answers.out, answers.err);
    if (line.exitStatus) {
        orv::app::ShowAnswers(answers, *line.exitStatus, argc, argv);
        return *line.exitStatus;
    }
    if (!orv::app::DisplayToOpen(stderr)) return 1;
    // A game runs on this desktop already: it comes forward instead.
    if (orv::ui::HandedToRunningGame()) return 0;

    // The game scales itself (controls/Scale.h): its pictures are drawn for
    // the screen's pixels, and the scale is chosen to fit the screen. Qt's
    // own scaling is left off; a scale the player asked Qt for is the
    // game's to apply.
    if (const double asked = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(); asked > 0)
        orv::ui::SetDesktopFactor(asked);
    qunsetenv("QT_SCALE_FACTOR");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    orv::ui::ChooseWindowSystem();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvalis"));
    // Ties the windows to the installed menu entry (and its icon) on desktops
    // that match them by name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvalis.Orvalis"));
    orv::ui::InstallErrorBox();
    orv::ui::UseGameStyle();
    orv::ui::UseFontsBesideTheGame();
    using orv::ui::Language;
    orv::ui::UseLanguage(line.language == "en"   ? Language::English
                         : line.language == "ja" ? Language::Japanese
                                                 : orv::ui::LanguageOfLocale());

    orv::ui::GameApp game(line.seed);
    game.Window().FitToScreen(line.scale.value_or(0));
    game.ChooseFullScreen(line.fullScreen);
    orv::ui::ComeForwardOnSecondStart(game.Window());
    game.Main();
    game.UsePads();
    return QApplication::exec();
}
