#pragma once
// The player behind our command strings: a small interpreter of the few
// multimedia commands the game sends. What it opens plays on the Mixer.
//
//   open "path"          the WAV file becomes a device named by its quoted path
//   play "path"          starts the device from its beginning, returns at once
//   close "path"         stops the device and releases the name
//   close all            stops and releases every device
//   status "path" mode   answers "playing" or "stopped"
//
// The files are read by libsndfile, so every kind of WAV plays (SoundFile).
// A short sound - an effect - is decoded whole when opened and has a mixing
// channel of its own, so it starts at once; a long one - the music - is read
// and decoded as it plays (SoundStream). Either sounds over the others. A file that is missing or
// cannot be played opens no device and stays silent, with one line on standard error naming the
// file and why (once a file and reason, as the music is retried on every tick of its loop). A
// device that has played to its end, and a name that is not open at all, both answer "stopped": the
// music loop only asks whether the music has stopped, and a missing music file must not make it
// spin. Unknown commands are ignored.
//
// A closed effect stays decoded until its file changes or the player shuts
// down: the game closes and reopens its music and effects on every replay,
// and decoding it again each time would be work thrown away. A closed long
// sound keeps nothing: opening it again costs no more than reading its header.
//
// The audio device is opened on the first "open", never earlier, so start-up
// does not wait for the sound system. If no audio device can be opened the
// player stays silent for the rest of its life (one try, so a broken sound
// system costs its time once) and answers "stopped".
//
// One player owns SDL's audio at a time; all calls come from one thread.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sound/Mixer.h"
#include "sound/SoundStream.h"

namespace orv::sound {

// Result codes of MciPlayer::Send; the game ignores them, the tests read them.
enum MciResult : std::uint32_t {
    kMciOk = 0,
    kMciUnknownCommand = 1,
    kMciNotOpen = 2,      // the name is not an open device
    kMciAlreadyOpen = 3,  // "open" of a name that is open: the device is kept
    kMciCannotLoad = 4,   // missing or unreadable file
    kMciNoAudio = 5,      // no audio device could be opened
};

class MciPlayer {
public:
    MciPlayer() = default;
    ~MciPlayer();
    MciPlayer(const MciPlayer&) = delete;
    MciPlayer& operator=(const MciPlayer&) = delete;

    // Runs one command. A reply (only "status" has one) is written to
    // returnString as a NUL-terminated text cut to returnLength - 1 characters;
    // with no buffer or a length of 0 nothing is written.
    std::uint32_t Send(std::string_view command, char* returnString, std::uint32_t returnLength);

    // Releases every device and closes the audio device. The next "open"
    // opens audio again (and reads SDL's driver settings again).
    void Shutdown();

    // The bytes of sound the open device `name` holds: a decoded effect whole,
    // a long sound only its blocks in flight; 0 when it is not open.
    std::size_t BytesHeld(const std::string& name) const;

    // The format the audio device was opened in (the effects are decoded
    // into it); meaningful once an "open" has opened the audio.
    MixFormat Format() const { return mixer_.Format(); }

    // Sounds longer than this are read as they play.
    static constexpr double kStreamAfterSeconds = 3.0;

private:
    // A decoded sound and the size and time of its file, to notice a replaced file.
    struct Decoded {
        Pcm pcm;  // in the device's format
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written;
    };
    struct Device {
        Decoded sound;                        // an effect, on `channel`
        std::unique_ptr<SoundStream> stream;  // or a long sound
        int channel = -1;
    };

    std::uint32_t Open(const std::string& name);
    std::uint32_t Refuse(const std::string& name, const std::string& why);
    std::uint32_t Play(const std::string& name);
    std::uint32_t Close(const std::string& name);
    void CloseAll();
    bool IsPlaying(const std::string& name) const;

    std::map<std::string, Device> devices_;
    std::map<std::string, Decoded> decoded_;  // closed sounds, ready to reopen
    std::set<std::string> reported_;          // "file: why" already on standard error
    Mixer mixer_;  // last: closed first, while the devices it plays still exist
};

}  // namespace orv::sound
