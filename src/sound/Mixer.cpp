#include "sound/Mixer.h"

#include <algorithm>
#include <cstring>

#include "sdl/SdlApi.h"

namespace orv::sound {

using sdl::Sdl;
using sdl::SdlApi;

namespace {

// CD rate, 16-bit stereo; 1024 frames (23 ms) per mix keeps effects prompt
// without waking the mixer more than 43 times a second.
constexpr int kRate = 44100;
constexpr int kChunkFrames = 1024;
// Five effects fit with room to spare; more are added on demand.
constexpr std::size_t kChannels = 16;

// One mixer owns SDL's audio at a time (a second one is a test's mistake:
// both would open and mix into the same device).
const Mixer* audioOwner = nullptr;

}  // namespace

bool Mixer::Open() {
    if (audio_ != Audio::NotTried) return audio_ == Audio::Open;
    audio_ = Audio::Failed;
    const SdlApi* sdl = Sdl();
    if (!sdl) return false;  // no sound library: a silent game
    if (audioOwner) return false;

    sdl->SetMainReady();
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl+C belongs to the game
    sdl->SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Orvalis");
    if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    sdlAudioInit_ = true;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kChunkFrames;
    want.callback = &Mixer::Mix;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The device may take another rate or channels than asked; the sounds
    // are converted to what it took. The sample format stays ours.
    device_ =
        sdl->OpenAudioDevice(nullptr, 0, &want, &have,
                             SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) return false;
    format_ = {have.freq, have.format, have.channels};
    channels_.assign(kChannels, {});
    audioOwner = this;
    audio_ = Audio::Open;
    sdl->PauseAudioDevice(device_, 0);
    return true;
}

void Mixer::Close() {
    if (device_ != 0) Sdl()->CloseAudioDevice(device_);  // waits for the audio thread
    device_ = 0;
    if (audioOwner == this) audioOwner = nullptr;
    if (sdlAudioInit_) Sdl()->QuitSubSystem(SDL_INIT_AUDIO);
    sdlAudioInit_ = false;
    sounding_.clear();
    channels_.clear();
    audio_ = Audio::NotTried;
}

int Mixer::TakeChannel() {
    const std::lock_guard<std::mutex> lock(lock_);
    auto free =
        std::find_if(channels_.begin(), channels_.end(), [](const Channel& c) { return !c.taken; });
    if (free == channels_.end()) {
        channels_.emplace_back();
        free = channels_.end() - 1;
    }
    free->taken = true;
    return static_cast<int>(free - channels_.begin());
}

void Mixer::ReleaseChannel(int channel) {
    const std::lock_guard<std::mutex> lock(lock_);
    channels_[static_cast<std::size_t>(channel)] = {};
}

void Mixer::PlayOnChannel(int channel, Pcm pcm) {
    const std::lock_guard<std::mutex> lock(lock_);
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    c.pcm = std::move(pcm);
    c.at = 0;
}

bool Mixer::ChannelPlaying(int channel) const {
    const std::lock_guard<std::mutex> lock(lock_);
    return channels_[static_cast<std::size_t>(channel)].pcm != nullptr;
}

void Mixer::PlayStream(SoundStream& stream) {
    const std::lock_guard<std::mutex> lock(lock_);
    stream.Restart();
    if (std::find(sounding_.begin(), sounding_.end(), &stream) == sounding_.end())
        sounding_.push_back(&stream);
}

void Mixer::StopStream(SoundStream& stream) {
    const std::lock_guard<std::mutex> lock(lock_);
    sounding_.erase(std::remove(sounding_.begin(), sounding_.end(), &stream), sounding_.end());
}

bool Mixer::StreamPlaying(const SoundStream& stream) const {
    const std::lock_guard<std::mutex> lock(lock_);
    return std::find(sounding_.begin(), sounding_.end(), &stream) != sounding_.end();
}

std::size_t Mixer::StreamHeldBytes(const SoundStream& stream) const {
    const std::lock_guard<std::mutex> lock(lock_);
    return stream.HeldBytes();
}

// SDL's audio thread: the long sounds playing, then the effects, added into
// silence.
void Mixer::Mix(void* self, std::uint8_t* into, int bytes) {
    auto* mixer = static_cast<Mixer*>(self);
    std::memset(into, 0, static_cast<std::size_t>(bytes));  // signed 16-bit silence
    const std::lock_guard<std::mutex> lock(mixer->lock_);
    auto& sounding = mixer->sounding_;
    sounding.erase(std::remove_if(sounding.begin(), sounding.end(),
                                  [&](SoundStream* s) { return !s->MixInto(into, bytes); }),
                   sounding.end());
    for (Channel& channel : mixer->channels_) {
        if (!channel.pcm) continue;
        const std::size_t n =
            std::min(channel.pcm->size() - channel.at, static_cast<std::size_t>(bytes));
        Sdl()->MixAudioFormat(into, channel.pcm->data() + channel.at, mixer->format_.format,
                              static_cast<Uint32>(n), SDL_MIX_MAXVOLUME);
        channel.at += n;
        if (channel.at == channel.pcm->size()) channel.pcm = nullptr;  // played out
    }
}

}  // namespace orv::sound
