#pragma once
// The mixer on SDL's audio device: effects on channels of their own, long
// sounds streamed as they play, all added into each buffer SDL's audio thread
// asks for. The player (MciPlayer) decides what plays; the mixer only plays
// it. Everything here but the callback runs on the game's thread, and every
// change to what sounds is made under the lock the callback takes.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "sound/SoundStream.h"

namespace orv::sound {

// A decoded effect in the mixer's format, shared with the player's cache.
using Pcm = std::shared_ptr<const std::vector<std::uint8_t>>;

class Mixer {
public:
    Mixer() = default;
    ~Mixer() { Close(); }
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Opens SDL's audio and the device, once: false, then and later, when
    // there is no sound library or no device, or another mixer has the audio.
    // Close() lets the next Open() try again.
    bool Open();
    void Close();
    // The format the device was opened in, for the sounds to be decoded into.
    MixFormat Format() const { return format_; }

    // A channel for one effect, held until ReleaseChannel.
    int TakeChannel();
    void ReleaseChannel(int channel);
    // Plays `pcm` on the channel from its beginning, instead of what it played.
    void PlayOnChannel(int channel, Pcm pcm);
    bool ChannelPlaying(int channel) const;

    // A long sound from its beginning; it plays until it ends or is stopped.
    void PlayStream(SoundStream& stream);
    void StopStream(SoundStream& stream);
    bool StreamPlaying(const SoundStream& stream) const;
    std::size_t StreamHeldBytes(const SoundStream& stream) const;

private:
    // A mixing channel: the effect it plays and how far it has got.
    struct Channel {
        bool taken = false;
        Pcm pcm;  // while it plays
        std::size_t at = 0;
    };
    static void Mix(void* self, std::uint8_t* into, int bytes);

    enum class Audio { NotTried, Open, Failed };
    Audio audio_ = Audio::NotTried;
    bool sdlAudioInit_ = false;
    std::uint32_t device_ = 0;  // SDL's audio device, 0 while none is open
    MixFormat format_;
    // What SDL's audio thread mixes: the long sounds and the channels.
    mutable std::mutex lock_;
    std::vector<SoundStream*> sounding_;
    std::vector<Channel> channels_;
};

}  // namespace orv::sound
