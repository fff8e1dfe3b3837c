#pragma once
// Where the game's files are. This is the one place that decides; pictures,
// sounds and the settings file are all looked up through it.
//
// Portable: img/ and snd/ sit beside the executable (the build tree, an
// unpacked archive, a folder copied from elsewhere). Pictures, sounds and
// Pelmo.ini all live in that folder.
//
// Installed: the executable under <prefix>/games finds its pictures and sounds
// under <prefix>/share/games/orvalis, whatever the prefix; on Windows the
// setup program leaves them beside the executable with a note saying it was
// installed. An installed game keeps the settings file per user, under
// $XDG_CONFIG_HOME/orvalis (by default ~/.config/orvalis) or on Windows under
// %APPDATA%\Orvalis, and never writes into its own folders.
//
// A portable folder that cannot be written keeps the settings file in that
// same per-user place, started from the copy beside the executable if there
// is one: an option is never kept only in memory.
#include <QString>
#include <functional>
#include <string>

namespace orv::ui {

enum class Layout { Portable, Installed };

struct GameFiles {
    Layout layout = Layout::Portable;
    QString dataFolder;       // holds img/ and snd/
    QString settingsFolder;   // holds Pelmo.ini; empty when the user has no place for it
    QString settingsProblem;  // why there is none, in words for a warning
    QString settingsSeed;     // a Pelmo.ini to start a new per-user file from
};

// The player's own folders, from the environment (empty when unset): on
// Windows only APPDATA is looked at, elsewhere HOME and XDG_CONFIG_HOME.
struct UserFolders {
    QString home;
    QString xdgConfigHome;
    QString appData;
};

// The setup program's note beside an installed Windows game.
inline constexpr const char* kInstalledNote = "installed.txt";

// Decides from the executable's folder, the player's folders and whether the
// executable's folder takes a settings file - asked only of a portable
// folder, so an installed game never so much as tries a file in its own.
GameFiles LocateGameFiles(
    const QString& exeFolder, const UserFolders& user,
    const std::function<bool()>& exeFolderWritable = [] { return true; });

// Whether a settings file can be written in the folder: the existing one
// opened for writing, or a new file made and removed again.
bool FolderTakesSettings(const QString& folder);

// The files of this run, decided at the first call.
const GameFiles& Files();

// Resolves a relative name with a leading backslash ("\img\Chara-0.bmp")
// inside a folder, with native separators. When the exact name is missing, a
// case-insensitive match in the same folder is used, so an asset set copied
// from another system still loads. Returns the exact path when nothing matches.
QString ResolveIn(const QString& folder, const std::string& relative);

// A picture or sound of the game, e.g. "\snd\MainBGM.wav".
QString ResolveAppPath(const std::string& relative);

// The settings file, looked up anew each time so a file that appears or is
// renamed is found; empty when the user has no place for it.
QString SettingsFilePath();

}  // namespace orv::ui
