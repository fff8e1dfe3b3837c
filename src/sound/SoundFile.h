#pragma once
// A sound file read by libsndfile: every kind of WAV a player may put in
// snd/ - PCM of 8 to 32 bits and float, MS and IMA ADPCM, A-law and mu-law,
// GSM 6.10, MPEG audio inside a WAV, the extensible header, extra chunks -
// and whatever else libsndfile reads. Read a block at a time as 16-bit
// interleaved samples at the file's own rate and channels.
#include <cstdint>
#include <string>
#include <vector>

struct sf_private_tag;

namespace orv::sound {

class SoundFile {
public:
    // Opens the file named in UTF-8; Problem() tells why when it cannot.
    explicit SoundFile(const std::string& utf8Path);
    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    bool Ok() const { return file_ != nullptr; }
    // Why the file cannot be played, in a few words; empty when it can.
    const std::string& Problem() const { return problem_; }

    int Rate() const { return rate_; }
    int Channels() const { return channels_; }
    // The frames the header announces; a guess for some compressed kinds.
    std::int64_t Frames() const { return frames_; }

    // Up to `frames` frames into `out` (frames * Channels() samples); the
    // frames read, 0 at the end or on a read error.
    std::size_t Read(std::int16_t* out, std::size_t frames);
    // Back to the first frame; false when the file cannot seek.
    bool Rewind();

    // The bytes of the samples read last, kept for the next block.
    std::size_t BlockBytes() const { return block_.capacity() * sizeof(float); }

private:
    sf_private_tag* file_ = nullptr;
    std::string problem_;
    int rate_ = 0;
    int channels_ = 0;
    std::int64_t frames_ = 0;
    std::vector<float> block_;
};

}  // namespace orv::sound
