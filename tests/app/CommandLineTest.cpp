// The command line as a player or a script types it: every seed the help
// promises, the exit statuses scripts rely on, and one line for a mistake.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"

using orv::app::CommandLine;
using orv::app::ReadCommandLine;

namespace {

// The parsed line together with everything the parser wrote to its two streams, so a test can
// check the result, the message and which stream carried it.
struct Read {
    CommandLine line;
    std::string out, err;
};

// Runs the parser the way main would: the program name goes in front, each char* points into the
// by-value `args`, which outlive the call, and temporary files stand in for stdout and stderr.
Read read(std::vector<std::string> args) {
    args.insert(args.begin(), "orvalis");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    Read r{ReadCommandLine(int(argv.size()), argv.data(), out, err), {}, {}};
    // Each file is rewound and read back to the end into its string, then closed; a stream nothing
    // was written to gives an empty string.
    for (auto [file, text] : {std::pair{out, &r.out}, std::pair{err, &r.err}}) {
        std::rewind(file);
        for (int c; (c = std::fgetc(file)) != EOF;) text->push_back(char(c));
        std::fclose(file);
    }
    return r;
}

}  // namespace

TEST(CommandLine, SeedsFromZeroToTheLargestTheHelpPromises) {
    // Both spellings of the option, with the value as its own word or after "=", must give the
    // same seed: 4294967295 is the largest 32-bit unsigned value, and leading zeros are read as a
    // decimal number, so "0000000042" gives 42.
    for (auto [arg, seed] :
         {std::pair{"0", 0u}, std::pair{"4294967295", 4294967295u}, std::pair{"0000000042", 42u}}) {
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"--seed", arg}, {std::string("--seed=") + arg}}) {
            const Read r = read(args);
            EXPECT_FALSE(r.line.exitStatus) << arg << ": " << r.err;
            EXPECT_EQ(r.line.seed, seed) << arg;
        }
    }
    // One past the largest seed, a sign, trailing letters, nothing at all and an 11-digit number:
    // each must end with status 2 and a message on stderr that names --seed, with nothing on
    // stdout.
    for (const char* bad : {"4294967296", "-1", "12a", "", "99999999999"}) {
        const Read r = read({"--seed", bad});
        EXPECT_EQ(r.line.exitStatus, 2) << bad;
        EXPECT_NE(r.err.find("--seed"), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

TEST(CommandLine, HelpAndVersionEndWithStatusZeroOnStandardOutput) {
    const Read version = read({"--version"});
    EXPECT_EQ(version.line.exitStatus, 0);
    EXPECT_EQ(version.out, "orvalis " ORVALIS_VERSION "\n");
    for (const char* help : {"--help", "-h"}) {
        // The help wins even after a valid option, and rfind(..., 0) == 0 checks that the output
        // starts with the usage line.
        const Read r = read({"--seed", "3", help});
        EXPECT_EQ(r.line.exitStatus, 0);
        EXPECT_EQ(r.out.rfind("Usage: orvalis", 0), 0u) << r.out;
        EXPECT_TRUE(r.err.empty());
    }
}

TEST(CommandLine, LanguagesAndMistakes) {
    EXPECT_EQ(read({"--lang", "en"}).line.language, "en");
    EXPECT_EQ(read({"--lang=ja"}).line.language, "ja");
    // Without --lang the language is left empty.
    EXPECT_EQ(read({}).line.language, "");
    // Unknown language, missing values, an unknown option, and scales outside 0.5 to 4 or not
    // written as plain decimals (comma, nan, exponent, leading dot) must all fail the same way.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--lang", "fr"},
                                                 {"--lang"},
                                                 {"--seed"},
                                                 {"--frobnicate"},
                                                 {"--scale", "0.49"},
                                                 {"--scale=4.01"},
                                                 {"--scale", "1,5"},
                                                 {"--scale", "nan"},
                                                 {"--scale", "1e0"},
                                                 {"--scale", ".5"},
                                                 {"--scale"}}) {
        const Read r = read(args);
        EXPECT_EQ(r.line.exitStatus, 2) << args[0];
        // One line on what is wrong, one with the hint; nothing on the output.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

TEST(CommandLine, ScaleAndWindowChoices) {
    // 0.5, 1.25 and 4 are exact in binary floating point, so EXPECT_EQ may compare them exactly;
    // 0.5 and 4 are the ends of the range the mistakes test keeps.
    for (auto [arg, scale] : {std::pair{"0.5", 0.5}, {"1.25", 1.25}, {"4", 4.0}}) {
        const Read r = read({"--scale", arg});
        EXPECT_FALSE(r.line.exitStatus) << arg;
        EXPECT_EQ(r.line.scale, scale) << arg;
    }
    EXPECT_EQ(read({"--scale=1.5"}).line.scale, 1.5);
    EXPECT_FALSE(read({}).line.scale);
    EXPECT_FALSE(read({}).line.fullScreen);
    // The last of the two words counts, as with any repeated option.
    EXPECT_EQ(read({"--window", "--fullscreen"}).line.fullScreen, true);
    EXPECT_EQ(read({"--fullscreen", "--window"}).line.fullScreen, false);
}
