#include "sound/SoundStream.h"

#include <algorithm>
#include <utility>

#include "sound/SdlApi.h"

namespace orv::sound {

namespace {

// Frames read from the file at a time: 23 ms at CD rate, about one mix.
constexpr std::size_t kBlockFrames = 1024;
// SDL converts up to 8 channels.
constexpr int kMostChannels = 8;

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

}  // namespace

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
    while (!fileEnded_ && Sdl()->AudioStreamAvailable(stream_) < bytes) {
        const std::size_t frames = file_->Read(samples_.data(), kBlockFrames);
        if (frames == 0 || Sdl()->AudioStreamPut(stream_, samples_.data(),
                                                 static_cast<int>(frames * channels * 2)) != 0) {
            fileEnded_ = true;
            Sdl()->AudioStreamFlush(stream_);
        }
    }
    mixed_.resize(static_cast<std::size_t>(bytes));
    const int got = Sdl()->AudioStreamGet(stream_, mixed_.data(), bytes);
    if (got > 0)
        Sdl()->MixAudioFormat(into, mixed_.data(), out_.format, static_cast<Uint32>(got),
                              SDL_MIX_MAXVOLUME);
    return !fileEnded_ || Sdl()->AudioStreamAvailable(stream_) > 0;
}

void SoundStream::Restart() {
    if (!stream_) return;
    Sdl()->AudioStreamClear(stream_);
    fileEnded_ = false;
    // A file that cannot seek is opened anew.
    if (!file_->Rewind()) file_ = std::make_unique<SoundFile>(name_);
}

std::size_t SoundStream::HeldBytes() const {
    const int waiting = stream_ ? Sdl()->AudioStreamAvailable(stream_) : 0;
    return file_->BlockBytes() + samples_.capacity() * sizeof(std::int16_t) + mixed_.capacity() +
           static_cast<std::size_t>(waiting > 0 ? waiting : 0);
}

std::vector<std::uint8_t> SoundStream::Convert(SoundFile& file, MixFormat out,
                                               std::size_t maxFrames, std::string& problem) {
    SDL_AudioStream* stream = NewConverter(file, out, problem);
    if (!stream) return {};
    const std::size_t channels = static_cast<std::size_t>(file.Channels());
    std::vector<std::int16_t> block(kBlockFrames * channels);
    std::vector<std::uint8_t> all;
    for (std::size_t read = 0; read < maxFrames;) {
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
        all.resize(had + static_cast<std::size_t>(
                             std::max(0, Sdl()->AudioStreamGet(stream, all.data() + had, ready))));
    }
    Sdl()->AudioStreamFlush(stream);
    const int rest = Sdl()->AudioStreamAvailable(stream);
    const std::size_t had = all.size();
    all.resize(had + static_cast<std::size_t>(rest));
    all.resize(had + static_cast<std::size_t>(
                         std::max(0, Sdl()->AudioStreamGet(stream, all.data() + had, rest))));
    Sdl()->FreeAudioStream(stream);
    all.shrink_to_fit();
    return all;
}

}  // namespace orv::sound
