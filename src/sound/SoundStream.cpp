/*
 * Turns a SoundFile's 16-bit blocks into the mixer's format through SDL's audio stream converter,
 * either piece by piece as the mixer asks (MixInto, run by the audio callback under the mixer's
 * lock) or all at once for an effect (Convert). Both paths read a block, put it into the converter
 * and take out what it has ready. At the end they push silence and flush, because the resampler
 * holds back its last frames, then cut the output to the length computed from the frames read
 * (OutBytesFor), so that silence is never heard. Restart clears the converter and rewinds or
 * reopens the file.
 */
#include "sound/SoundStream.h"

#include <algorithm>
#include <utility>

#include "sdl/SdlApi.h"

namespace orv::sound {

using sdl::Sdl;
using sdl::SdlApi;

namespace {

// Frames read from the file at a time: 23 ms at CD rate, about one mix.
constexpr std::size_t kBlockFrames = 1024;
// SDL converts up to 8 channels.
constexpr int kMostChannels = 8;

// The input format is always AUDIO_S16SYS, since SoundFile::Read yields 16-bit samples.
SDL_AudioStream* NewConverter(const SoundFile& file, MixFormat out, std::string& problem) {
    if (file.Channels() > kMostChannels) {
        problem = std::to_string(file.Channels()) + " channels, at most " +
                  std::to_string(kMostChannels) + " can be played";
        return nullptr;
    }
    SDL_AudioStream* stream =
        Sdl()->NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(file.Channels()), file.Rate(),
                              out.format, static_cast<Uint8>(out.channels), out.rate);
    if (!stream)
        problem = "cannot convert " + std::to_string(file.Rate()) + " Hz, " +
                  std::to_string(file.Channels()) + " channels";
    return stream;
}

// The converted bytes of `frames` frames at `rate`.
std::int64_t OutBytesFor(std::int64_t frames, int rate, MixFormat out) {
    // Rounded to the nearest output frame: 1000 frames at 22050 Hz into 44100 Hz 16-bit stereo
    // gives frameBytes 4 and (44100000 + 11025) / 22050 = 2000 frames, so 8000 bytes.
    const std::int64_t frameBytes = SDL_AUDIO_BITSIZE(out.format) / 8 * out.channels;
    return (frames * out.rate + rate / 2) / rate * frameBytes;
}

// The end of the sound: the resampler keeps its last frames back until more
// follow, so silence follows them out (and is cut off by the caller).
void Finish(SDL_AudioStream* stream, std::vector<std::int16_t>& block) {
    // One block of zeros, block.size() * 2 bytes, gives the resampler enough input to release its
    // held frames.
    std::fill(block.begin(), block.end(), std::int16_t{0});
    Sdl()->AudioStreamPut(stream, block.data(), static_cast<int>(block.size() * 2));
    Sdl()->AudioStreamFlush(stream);
}

}  // namespace

// A failed converter leaves stream_ null, so MixInto returns false at once and the stream never
// sounds.
SoundStream::SoundStream(std::string name, std::unique_ptr<SoundFile> file, MixFormat out)
    : name_(std::move(name)), file_(std::move(file)), out_(out) {
    stream_ = NewConverter(*file_, out_, problem_);
}

SoundStream::~SoundStream() {
    if (stream_) Sdl()->FreeAudioStream(stream_);
}

bool SoundStream::MixInto(std::uint8_t* into, int bytes) {
    if (!stream_ || bytes <= 0) return false;
    const std::size_t channels = static_cast<std::size_t>(file_->Channels());
    samples_.resize(kBlockFrames * channels);
    // Feeds blocks until the converter has a whole mix ready; a read of 0 frames or a failed put
    // ends the file.
    while (!fileEnded_ && Sdl()->AudioStreamAvailable(stream_) < bytes) {
        const std::size_t frames = file_->Read(samples_.data(), kBlockFrames);
        if (frames == 0 || Sdl()->AudioStreamPut(stream_, samples_.data(),
                                                 static_cast<int>(frames * channels * 2)) != 0) {
            fileEnded_ = true;
            Finish(stream_, samples_);
            break;
        }
        framesIn_ += static_cast<std::int64_t>(frames);
    }
    // Caps the take at the sound's own length, so the silence pushed by Finish is not mixed.
    const std::int64_t left = OutBytesFor(framesIn_, file_->Rate(), out_) - bytesOut_;
    mixed_.resize(static_cast<std::size_t>(bytes));
    const int got = Sdl()->AudioStreamGet(stream_, mixed_.data(),
                                          static_cast<int>(std::min<std::int64_t>(bytes, left)));
    if (got > 0) {
        Sdl()->MixAudioFormat(into, mixed_.data(), out_.format, static_cast<Uint32>(got),
                              SDL_MIX_MAXVOLUME);
        bytesOut_ += got;
    }
    // False makes the mixer drop the stream: only after the file has ended and this mix got
    // nothing or reached the full length.
    return !fileEnded_ || (got > 0 && bytesOut_ < OutBytesFor(framesIn_, file_->Rate(), out_));
}

void SoundStream::Restart() {
    // A stream that has never been mixed is already at its start.
    if (!stream_ || (framesIn_ == 0 && !fileEnded_)) return;  // not begun yet
    Sdl()->AudioStreamClear(stream_);
    fileEnded_ = false;
    framesIn_ = 0;
    bytesOut_ = 0;
    // A file that cannot seek is opened anew; one that has changed its kind
    // meanwhile stays silent rather than be converted as the old one.
    if (file_->Rewind()) return;
    auto again = std::make_unique<SoundFile>(name_);
    if (again->Ok() && again->Rate() == file_->Rate() && again->Channels() == file_->Channels())
        file_ = std::move(again);
    else
        fileEnded_ = true;
}

std::size_t SoundStream::HeldBytes() const {
    // Converted bytes still waiting in the converter.
    const int waiting = stream_ ? Sdl()->AudioStreamAvailable(stream_) : 0;
    return file_->BlockBytes() + samples_.capacity() * sizeof(std::int16_t) + mixed_.capacity() +
           static_cast<std::size_t>(waiting > 0 ? waiting : 0);
}

// Reads at most maxFrames frames, so an effect's decoded size is bounded however long the file is.
std::vector<std::uint8_t> SoundStream::Convert(SoundFile& file, MixFormat out,
                                               std::size_t maxFrames, std::string& problem) {
    SDL_AudioStream* stream = NewConverter(file, out, problem);
    if (!stream) return {};
    const std::size_t channels = static_cast<std::size_t>(file.Channels());
    std::vector<std::int16_t> block(kBlockFrames * channels);
    std::vector<std::uint8_t> all;
    std::size_t read = 0;
    while (read < maxFrames) {
        const std::size_t frames =
            file.Read(block.data(), std::min(kBlockFrames, maxFrames - read));
        if (frames == 0) break;
        read += frames;
        if (Sdl()->AudioStreamPut(stream, block.data(), static_cast<int>(frames * channels * 2)) !=
            0)
            break;
        // Taken out as it comes, so the converter never holds the whole sound.
        const int ready = Sdl()->AudioStreamAvailable(stream);
        const std::size_t had = all.size();
        all.resize(had + static_cast<std::size_t>(ready));
        // A negative result from AudioStreamGet counts as 0 bytes, shrinking the vector back.
        all.resize(had + static_cast<std::size_t>(
                             std::max(0, Sdl()->AudioStreamGet(stream, all.data() + had, ready))));
    }
    Finish(stream, block);
    const int rest = Sdl()->AudioStreamAvailable(stream);
    const std::size_t had = all.size();
    all.resize(had + static_cast<std::size_t>(rest));
    all.resize(had + static_cast<std::size_t>(
                         std::max(0, Sdl()->AudioStreamGet(stream, all.data() + had, rest))));
    Sdl()->FreeAudioStream(stream);
    // Cuts to the length of the frames actually read, dropping the trailing silence.
    all.resize(std::min(all.size(), static_cast<std::size_t>(OutBytesFor(
                                        static_cast<std::int64_t>(read), file.Rate(), out))));
    // Growth by resize may leave spare capacity; the cached effect keeps only its bytes.
    all.shrink_to_fit();
    return all;
}

}  // namespace orv::sound
