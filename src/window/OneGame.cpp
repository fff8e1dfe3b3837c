#include "window/OneGame.h"

#include <QSocketNotifier>
#include <QString>
#include <string>

#include "window/GameWindow.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#endif

namespace orv::ui {

#if defined(_WIN32)

// The session's own names ("Local\"): another account's game is another game.
constexpr const wchar_t* kMutexName = L"Local\\Orvalis-one-game";
constexpr const wchar_t* kWindowName = L"Local\\Orvalis-game-window";
HANDLE windowMapping = nullptr;

bool HandedToRunningGame() {
    // Held until the game ends; the system lets go of it even after a crash.
    CreateMutexW(nullptr, FALSE, kMutexName);
    if (GetLastError() != ERROR_ALREADY_EXISTS) {
        windowMapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                           sizeof(HWND), kWindowName);
        return false;
    }
    // The running game may still be opening its window: two seconds at most.
    for (int tries = 0; tries < 40; ++tries) {
        if (HANDLE map = OpenFileMappingW(FILE_MAP_READ, FALSE, kWindowName)) {
            HWND window = nullptr;
            if (const void* view = MapViewOfFile(map, FILE_MAP_READ, 0, 0, sizeof(HWND))) {
                window = *static_cast<const HWND*>(view);
                UnmapViewOfFile(view);
            }
            CloseHandle(map);
            if (window && IsWindow(window)) {
                // Started by the player just now, this process may give the
                // foreground away.
                if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
                SetForegroundWindow(window);
                return true;
            }
        }
        Sleep(50);
    }
    // No window: a game on its way out holds the name a moment longer. This
    // one plays rather than leave the player with none.
    return false;
}

void ComeForwardOnSecondStart(GameWindow& window) {
    if (!windowMapping) return;
    if (void* view = MapViewOfFile(windowMapping, FILE_MAP_WRITE, 0, 0, sizeof(HWND))) {
        *static_cast<HWND*>(view) = reinterpret_cast<HWND>(window.winId());
        UnmapViewOfFile(view);
    }
}

#else

namespace {

int listener = -1;

void comeForward(GameWindow& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

// A socket of the player's own, one per desktop: in the session's runtime
// folder, or in a folder of theirs under /tmp.
std::string socketPath() {
    std::string folder;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        folder = runtime;
    } else {
        folder = "/tmp/orvalis-" + std::to_string(getuid());
        mkdir(folder.c_str(), 0700);
        struct stat info {};
        // Nobody else's folder, nor one others may write into.
        if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
            info.st_uid != getuid() || (info.st_mode & 077) != 0)
            return {};
    }
    std::string desktop;
    if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland && *wayland)
        desktop = wayland;
    else if (const char* x11 = std::getenv("DISPLAY"); x11 && *x11)
        desktop = x11;
    for (char& c : desktop)
        if (c == '/') c = '_';
    const std::string path = folder + "/orvalis-" + desktop + ".socket";
    return path.size() < sizeof(sockaddr_un::sun_path) ? path : std::string();
}

bool fill(sockaddr_un& address, const std::string& path) {
    address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

}  // namespace

bool HandedToRunningGame() {
    const std::string path = socketPath();
    if (path.empty()) return false;  // no private place: every start plays
    sockaddr_un address{};
    fill(address, path);
    // Two starts at once take turns: the second finds the first listening.
    const int lock = open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock >= 0) flock(lock, LOCK_EX);
    const int peer = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    bool handed = false;
    if (peer >= 0 &&
        connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
        // A Wayland compositor lets the running game take the focus with
        // the token the launcher gave this start.
        const char* token = std::getenv("XDG_ACTIVATION_TOKEN");
        const std::string message = std::string("forward ") + (token ? token : "") + "\n";
        handed = write(peer, message.data(), message.size()) == ssize_t(message.size());
    }
    if (peer >= 0) close(peer);
    if (!handed) {
        // Nobody listens: a socket left by a game that crashed, or none.
        unlink(path.c_str());
        listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (listener >= 0 &&
            (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
             listen(listener, 4) != 0)) {
            close(listener);
            listener = -1;
        }
    }
    if (lock >= 0) close(lock);
    return handed;
}

void ComeForwardOnSecondStart(GameWindow& window) {
    if (listener < 0) return;
    auto* notifier = new QSocketNotifier(listener, QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
        const int peer = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) return;
        // The other start writes its one line at once; whoever connects and
        // says nothing is not waited for long.
        const timeval patience{0, 200000};
        setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
        char text[512] = {};
        const ssize_t got = read(peer, text, sizeof(text) - 1);
        close(peer);
        if (got <= 0) return;
        const QString message = QString::fromUtf8(text, got).trimmed();
        if (!message.startsWith(QLatin1String("forward"))) return;
        const QString token = message.mid(8).trimmed();
        if (!token.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
        comeForward(window);
    });
}

#endif

}  // namespace orv::ui
