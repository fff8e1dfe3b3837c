/*
 * Decides where the game's data and its settings file live, and resolves names inside those
 * folders. LocateGameFiles takes a folder holding img or snd beside the executable as portable,
 * unless the setup note is there. A portable folder keeps its settings beside the executable when
 * writable, and otherwise per user, with the old file as a seed. Files() makes this decision once,
 * from the environment, and copies the seed into a new per-user folder. ResolveIn maps backslash
 * names onto the disk one part at a time, matching case-insensitively where the exact name is
 * missing.
 */
#include "files/GameFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace orv::ui {
namespace {

// The leading backslash is dropped by ResolveIn, so this works on every platform.
constexpr const char* kSettingsFile = "\\Pelmo.ini";

bool holdsFolder(const QString& parent, const char* name) {
    // Goes through ResolveIn, so a folder named "IMG" or "Img" also counts on a case-sensitive
    // disk.
    return QFileInfo(ResolveIn(parent, std::string("\\") + name)).isDir();
}

}  // namespace

// The per-user settings folder, or the reason there is none.
static void usePerUserFolder(GameFiles& files, const UserFolders& user) {
    // Only absolute folders count; a relative one is ignored.
    if (QDir::isAbsolutePath(user.appData)) {
        // Tried in order APPDATA, XDG_CONFIG_HOME, then HOME; the first absolute one decides.
        files.settingsFolder = QDir::cleanPath(user.appData + QStringLiteral("/Orvalis"));
    } else if (QDir::isAbsolutePath(user.xdgConfigHome)) {
        files.settingsFolder = QDir::cleanPath(user.xdgConfigHome + QStringLiteral("/orvalis"));
    } else if (QDir::isAbsolutePath(user.home)) {
        files.settingsFolder = QDir::cleanPath(user.home + QStringLiteral("/.config/orvalis"));
    } else {
#ifdef Q_OS_WIN
        // settingsFolder stays empty, so SettingsFilePath returns an empty string.
        files.settingsProblem = QStringLiteral("APPDATA names no folder");
#else
        files.settingsProblem = QStringLiteral("neither HOME nor XDG_CONFIG_HOME names a folder");
#endif
    }
}

GameFiles LocateGameFiles(const QString& exeFolder, const UserFolders& user,
                          const std::function<bool()>& exeFolderWritable) {
    GameFiles files;
    // A portable folder missing one of the two still counts as portable, so
    // its error names the file beside the executable.
    if (holdsFolder(exeFolder, "img") || holdsFolder(exeFolder, "snd")) {
        files.dataFolder = QDir::cleanPath(exeFolder);
        if (QFileInfo::exists(files.dataFolder + QLatin1Char('/') + kInstalledNote)) {
            files.layout = Layout::Installed;
            usePerUserFolder(files, user);
            return files;
        }
        files.layout = Layout::Portable;
        // The only call of the probe, so an installed folder is never tried.
        if (exeFolderWritable()) {
            files.settingsFolder = files.dataFolder;
            return files;
        }
        usePerUserFolder(files, user);
        const QString beside = ResolveIn(files.dataFolder, kSettingsFile);
        // Set only when a settings file already exists beside the executable; Files() copies it
        // once.
        if (QFileInfo::exists(beside)) files.settingsSeed = beside;
        return files;
    }
    files.layout = Layout::Installed;
    files.dataFolder =
        QDir::cleanPath(exeFolder + QLatin1Char('/') + QStringLiteral(ORVALIS_DATA_FROM_GAMES));
    usePerUserFolder(files, user);
    return files;
}

bool FolderTakesSettings(const QString& folder) {
    QFile existing(ResolveIn(folder, kSettingsFile));
    if (existing.exists()) return existing.open(QIODevice::ReadWrite);
    // QTemporaryFile replaces the XXXXXX with random characters, so the probe never collides with
    // an existing file.
    QTemporaryFile probe(folder + QStringLiteral("/.orvalis-XXXXXX"));
    return probe.open();  // removed again when it goes
}

const GameFiles& Files() {
    static const GameFiles files = [] {
        // Without an application object, the current folder is used instead.
        const QString exe = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                         : QDir::currentPath();
        UserFolders user;
#ifdef Q_OS_WIN
        user.appData = qEnvironmentVariable("APPDATA");
#else
        user.home = qEnvironmentVariable("HOME");
        user.xdgConfigHome = qEnvironmentVariable("XDG_CONFIG_HOME");
#endif
        // The lambda captures exe by reference, which is valid because LocateGameFiles calls it
        // before returning.
        GameFiles found = LocateGameFiles(exe, user, [&] { return FolderTakesSettings(exe); });
        // The per-user file starts as the copy the read-only folder holds, so
        // the progress recorded there is not lost with the first option.
        if (!found.settingsSeed.isEmpty() && !found.settingsFolder.isEmpty()) {
            const QString target = ResolveIn(found.settingsFolder, kSettingsFile);
            // Copies only when no per-user file exists yet, so progress already there is never
            // overwritten. The copy of a read-only file may itself be read-only, hence the write
            // bits added after.
            if (!QFileInfo::exists(target) && QDir().mkpath(found.settingsFolder) &&
                QFile::copy(found.settingsSeed, target))
                QFile::setPermissions(
                    target, QFile::permissions(target) | QFile::WriteOwner | QFile::WriteUser);
        }
        return found;
    }();
    return files;
}

QString ResolveIn(const QString& folder, const std::string& relative) {
    QString rel = QString::fromStdString(relative);
    // For example, "\img\Chara-0.bmp" becomes "img/Chara-0.bmp", then splits into "img" and
    // "Chara-0.bmp".
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (rel.startsWith(QLatin1Char('/'))) rel.remove(0, 1);

    QString path = folder;
    const QStringList parts = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QString exact = path + QLatin1Char('/') + part;
        // The folder is listed only when the exact name is missing.
        if (QFileInfo::exists(exact)) {
            path = exact;
            continue;
        }
        // Look for the same name in another case.
        QString found;
        const QStringList entries = QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        for (const QString& e : entries) {
            if (e.compare(part, Qt::CaseInsensitive) == 0) {
                found = e;
                break;
            }
        }
        // With no match, the part is kept as written, so every later part is missing too and the
        // returned path names the file that is absent.
        path += QLatin1Char('/') + (found.isEmpty() ? part : found);
    }
    return QDir::toNativeSeparators(path);
}

QString ResolveAppPath(const std::string& relative) {
    return ResolveIn(Files().dataFolder, relative);
}

QString SettingsFilePath() {
    const GameFiles& files = Files();
    // Empty when no per-user place could be found.
    if (files.settingsFolder.isEmpty()) return {};
    return ResolveIn(files.settingsFolder, kSettingsFile);
}

}  // namespace orv::ui
