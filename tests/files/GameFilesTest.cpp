// Where the game's files are: beside the executable when it was run from its
// own folder, under the prefix's share/ and the player's own settings folder
// when it was installed.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "files/GameFiles.h"

using namespace orv::ui;

class GameFilesTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir root;
    const UserFolders player{"/home/player", "/home/player/.cfg", {}};

    QString folder(const QString& relative) {
        const QString path = root.filePath(relative);
        QDir().mkpath(path);
        return QDir::cleanPath(path);
    }

private slots:
    void aFolderWithItsPicturesOrSoundsIsPortable() {
        // Even with one of the two gone, or spelled in capitals by another system.
        for (const char* beside :
             {"whole/img", "whole/snd", "pictures-only/img", "sounds-only/SND"})
            folder(QString::fromUtf8(beside));
        for (const char* name : {"whole", "pictures-only", "sounds-only"}) {
            const QString exe = folder(QString::fromUtf8(name));
            const GameFiles files = LocateGameFiles(exe, player);
            QCOMPARE(files.layout, Layout::Portable);
            QCOMPARE(files.dataFolder, exe);
            QCOMPARE(files.settingsFolder, exe);
        }
    }

    void anInstalledGameKeepsItsDataUnderShareAndSettingsPerPlayer() {
        const QString prefix = folder("usr");
        const QString games = folder("usr/games");
        const QString data = folder("usr/share/games/orvalis/img");

        GameFiles files = LocateGameFiles(games, player);
        QCOMPARE(files.layout, Layout::Installed);
        QCOMPARE(files.dataFolder, prefix + "/share/games/orvalis");
        QCOMPARE(files.settingsFolder, QStringLiteral("/home/player/.cfg/orvalis"));

        // Without XDG_CONFIG_HOME, or with a relative one (which does not count).
        for (const char* xdg : {"", "relative/cfg"}) {
            files = LocateGameFiles(games, {"/home/player", QString::fromUtf8(xdg), {}});
            QCOMPARE(files.settingsFolder, QStringLiteral("/home/player/.config/orvalis"));
            QVERIFY(files.settingsProblem.isEmpty());
        }

        // No home at all: no settings folder, and a reason for the warning.
        files = LocateGameFiles(games, {});
        QVERIFY(files.settingsFolder.isEmpty());
        QVERIFY(!files.settingsProblem.isEmpty());
        QCOMPARE(files.dataFolder, prefix + "/share/games/orvalis");
        QVERIFY(QFileInfo(data).isDir());

        // A data folder that went missing is still looked for in its place,
        // so the error names the file where it belongs.
        files = LocateGameFiles(folder("empty/games"), {"/home/player", {}, {}});
        QCOMPARE(files.layout, Layout::Installed);
        QCOMPARE(files.dataFolder, QDir::cleanPath(root.filePath("empty/share/games/orvalis")));
    }

    // Options are never kept only in memory: a portable folder that takes no
    // file, and a game the Windows setup installed, keep them per player -
    // in %APPDATA%\Orvalis where Windows names it.
    void settingsGoPerPlayerWhereTheGameFolderIsNotTheirs() {
        const QString exe = folder("locked/img").section('/', 0, -2);
        GameFiles files = LocateGameFiles(exe, player, [] { return false; });
        QCOMPARE(files.layout, Layout::Portable);
        QCOMPARE(files.dataFolder, exe);
        QCOMPARE(files.settingsFolder, QStringLiteral("/home/player/.cfg/orvalis"));
        QVERIFY(files.settingsSeed.isEmpty());

        // The copy beside the executable starts the player's own file.
        QFile beside(exe + "/pelmo.INI");
        QVERIFY(beside.open(QIODevice::WriteOnly));
        beside.close();
        files = LocateGameFiles(exe, {{}, {}, "/users/p/AppData/Roaming"}, [] { return false; });
        QCOMPARE(files.settingsFolder, QStringLiteral("/users/p/AppData/Roaming/Orvalis"));
        QCOMPARE(QFileInfo(files.settingsSeed).fileName(), QStringLiteral("pelmo.INI"));
        QCOMPARE(LocateGameFiles(exe, player, [] { return true; }).settingsFolder, exe);

        const QString installed = folder("setup/snd").section('/', 0, -2);
        QFile note(installed + "/" + kInstalledNote);
        QVERIFY(note.open(QIODevice::WriteOnly));
        note.close();
        bool probed = false;  // an installed game tries no file in its own folder
        files = LocateGameFiles(installed, {{}, {}, "/users/p/AppData/Roaming"},
                                [&] { return probed = true; });
        QVERIFY(!probed);
        QCOMPARE(files.layout, Layout::Installed);
        QCOMPARE(files.dataFolder, installed);
        QCOMPARE(files.settingsFolder, QStringLiteral("/users/p/AppData/Roaming/Orvalis"));
        QVERIFY(LocateGameFiles(installed, {}, [] { return true; }).settingsFolder.isEmpty());

        QVERIFY(FolderTakesSettings(exe));
        QVERIFY(!FolderTakesSettings(root.filePath("no/such/folder")));
    }

    void namesResolveWithBackslashesAndAnyCase() {
        const QString base = folder("resolve/IMG");
        QFile f(base + "/Chara-0.BMP");
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QString in = QDir::cleanPath(root.filePath("resolve"));
        QCOMPARE(ResolveIn(in, "\\img\\chara-0.bmp"),
                 QDir::toNativeSeparators(base + "/Chara-0.BMP"));
        QCOMPARE(ResolveIn(in, "\\img\\Chara-9.bmp"),
                 QDir::toNativeSeparators(base + "/Chara-9.bmp"));
    }
};

QTEST_MAIN(GameFilesTest)
#include "GameFilesTest.moc"
