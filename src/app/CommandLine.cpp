/*
 * Turns the program's arguments into a CommandLine and says whether a display can be opened.
 * ReadCommandLine walks the arguments in order, filling seed, language, scale and window mode, and
 * stops at the first one that settles the exit status. --help and --version print to `out` and
 * give 0; an argument it cannot use goes through refuse, which writes one line and a hint to `err`
 * and gives 2. seedValue and scaleValue check the text strictly before converting it.
 */
#include "app/CommandLine.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace orv::app {
namespace {

constexpr const char* kUsage =
    "Usage: orvalis [--seed N] [--lang ja|en] [--scale F] [--fullscreen | --window]\n"
    "       orvalis --help | --version\n"
    "A war game for one player: hide your vehicles on a 19 x 9 field and find the\n"
    "computer's before it finds yours.\n"
    "\n"
    "  --seed N    deal every battle from the random seed N (0 to 4294967295),\n"
    "              so that the same battles can be played again\n"
    "  --lang L    the game's language: ja (Japanese) or en (English); without it,\n"
#ifdef _WIN32
    "              Japanese on a Windows shown in Japanese, English on any other\n"
#else
    "              Japanese for a Japanese or the C locale, English for any other\n"
#endif
    "  --scale F   draw the game F times its size (0.5 to 4, e.g. 1.5) instead of\n"
    "              at the desktop's scale; never larger than the screen can show\n"
    "  --fullscreen, --window\n"
    "              start in fullscreen or in a window (F11 or Alt+Enter switches\n"
    "              in the game, and the game keeps the last choice)\n"
    "  --help      show this help and end\n"
    "  --version   show the game's version and end\n"
    "\n"
    "In the game, F1 on any screen shows how to play.\n";

// One line saying what is wrong (with the word at fault, if any), and the hint.
int refuse(std::FILE* err, const char* what, std::string_view word = {}) {
    std::fprintf(err, "orvalis: %s", what);
    // The quotes are printed when there is a word, or when the message ends in a space and so
    // expects one: an empty value after "--lang takes ja or en, not " still shows '' instead of
    // breaking off mid-sentence.
    if (!word.empty() || what[std::strlen(what) - 1] == ' ')
        std::fprintf(err, "'%.*s'", static_cast<int>(word.size()), word.data());
    std::fprintf(err, "\nTry 'orvalis --help' for more information.\n");
    return 2;
}

// A whole number that fits the random generator's seed, and nothing else.
std::optional<std::uint32_t> seedValue(std::string_view text) {
    // Ten digits are the most a 32-bit seed needs, and ten digits cannot overflow 64 bits, so the
    // range check below sees the true value: "4294967296" is refused there.
    if (text.empty() || text.size() > 10) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + std::uint64_t(c - '0');
    }
    if (value > 0xFFFFFFFFu) return std::nullopt;
    return std::uint32_t(value);
}

// A scale from 0.5 to 4 in plain decimal notation ("1.5", "2"), and nothing else.
std::optional<double> scaleValue(std::string_view text) {
    // Only digits and at most one inner dot pass, so signs, exponents, spaces and words such as
    // "inf" are refused before strtod sees the text.
    if (text.empty() || text.size() > 8) return std::nullopt;
    int dots = 0;
    for (char c : text) {
        if (c == '.')
            ++dots;
        else if (c < '0' || c > '9')
            return std::nullopt;
    }
    if (dots > 1 || text.front() == '.' || text.back() == '.') return std::nullopt;
    const double value = std::strtod(std::string(text).c_str(), nullptr);
    // Both bounds are inclusive: "0.5" and "4" pass, while "0.49" and "4.01" are refused.
    if (!(value >= 0.5 && value <= 4.0)) return std::nullopt;
    return value;
}

}  // namespace

CommandLine ReadCommandLine(int argc, char** argv, std::FILE* out, std::FILE* err) {
    CommandLine line;
    // The loop ends as soon as exitStatus is set, so after an error or --help the later arguments
    // are never read.
    for (int i = 1; i < argc && !line.exitStatus; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, out);
            line.exitStatus = 0;
        } else if (arg == "--version") {
            std::fprintf(out, "orvalis %s\n", ORVALIS_VERSION);
            line.exitStatus = 0;
        } else if (arg == "--seed" || arg.starts_with("--seed=")) {
            // Both "--seed N" and "--seed=N" are taken; joined means the value follows the seven
            // characters of "--seed=" in the same argument.
            const bool joined = arg != "--seed";
            if (!joined && i + 1 >= argc) {
                line.exitStatus = refuse(err, "--seed needs a number");
                break;
            }
            const std::string_view value = joined ? arg.substr(7) : std::string_view(argv[++i]);
            line.seed = seedValue(value);
            if (!line.seed)
                line.exitStatus =
                    refuse(err, "--seed needs a whole number from 0 to 4294967295, not ", value);
        } else if (arg == "--lang" || arg.starts_with("--lang=")) {
            const bool joined = arg != "--lang";
            // A --lang with nothing after it yields an empty value, which the check below refuses.
            const std::string_view value =
                joined ? arg.substr(7) : (i + 1 < argc ? std::string_view(argv[++i]) : "");
            if (value != "ja" && value != "en") {
                line.exitStatus = refuse(err, "--lang takes ja or en, not ", value);
                break;
            }
            line.language = value == "en" ? "en" : "ja";
        } else if (arg == "--scale" || arg.starts_with("--scale=")) {
            const bool joined = arg != "--scale";
            const std::string_view value =
                joined ? arg.substr(8) : (i + 1 < argc ? std::string_view(argv[++i]) : "");
            line.scale = scaleValue(value);
            if (!line.scale) {
                line.exitStatus = refuse(err, "--scale needs a number from 0.5 to 4, not ", value);
                break;
            }
        } else if (arg == "--fullscreen" || arg == "--window") {
            // Of --fullscreen and --window, the last one given wins; with neither, fullScreen
            // stays empty.
            line.fullScreen = arg == "--fullscreen";
        } else {
            line.exitStatus = refuse(err, "unknown option ", arg);
        }
    }
    return line;
}

bool DisplayToOpen(std::FILE* err) {
#if defined(_WIN32) || defined(__APPLE__)
    (void)err;
    return true;  // a desktop is always there
#endif
    // Elsewhere one of the three variables must be non-empty; a variable set to an empty string
    // counts as unset.
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    // A chosen platform (offscreen, vnc...) needs neither.
    if (set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY")) return true;
    std::fputs(
        "orvalis: no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set "
        "(start the game from a desktop session)\n",
        err);
    return false;
}

}  // namespace orv::app
