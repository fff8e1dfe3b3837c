#pragma once
// A long sound - the music - read and decoded while it plays, a block at a
// time, and converted to the mixer's format on the way: what it holds stays
// the same however long the file is. Also turns a short sound into the
// mixer's format all at once (Convert), for the effects kept in memory.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sound/SoundFile.h"

struct _SDL_AudioStream;

namespace orv::sound {

// The format the audio device was opened in.
struct MixFormat {
    int rate = 44100;
    std::uint16_t format = 0;  // SDL's AUDIO_* value
    int channels = 2;
};

class SoundStream {
public:
    // Takes over an opened file; Problem() tells when it cannot be converted.
    SoundStream(std::string name, std::unique_ptr<SoundFile> file, MixFormat out);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    const std::string& Problem() const { return problem_; }

    // Adds the next `bytes` bytes of the sound into `into` (mixer format);
    // false once the sound has played out.
    bool MixInto(std::uint8_t* into, int bytes);
    // From the beginning again.
    void Restart();

    // Everything the stream holds: its blocks and the converted sound
    // waiting to be mixed.
    std::size_t HeldBytes() const;

    // A whole short sound in the mixer's format; empty with `problem` set
    // when it cannot be converted.
    static std::vector<std::uint8_t> Convert(SoundFile& file, MixFormat out, std::size_t maxFrames,
                                             std::string& problem);

private:
    std::string name_;
    std::unique_ptr<SoundFile> file_;
    MixFormat out_;
    std::string problem_;
    _SDL_AudioStream* stream_ = nullptr;
    bool fileEnded_ = false;
    std::int64_t framesIn_ = 0;          // read from the file since the start
    std::int64_t bytesOut_ = 0;          // mixed since the start
    std::vector<std::int16_t> samples_;  // one block as read
    std::vector<std::uint8_t> mixed_;    // one mix as converted
};

}  // namespace orv::sound
