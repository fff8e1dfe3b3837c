#include "sound/MciPlayer.h"

#include "sound/SdlApi.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace orv::sound {

namespace {

// CD rate, 16-bit stereo; 1024 frames (23 ms) per mix keeps effects prompt
// without waking the mixer more than 43 times a second.
constexpr int kRate = 44100;
constexpr int kChunkFrames = 1024;
// Five effects fit with room to spare; more are added on demand.
constexpr std::size_t kChannels = 16;

// One player owns SDL's audio at a time (a second one is a test's mistake:
// both would open and mix into the same device).
const MciPlayer* audioOwner = nullptr;

// One word of a command: a quoted name keeps its blanks, and "all" written
// in quotes is a file called all, not every device.
struct Token {
    std::string text;
    bool quoted = false;
};

// Splits at blanks; a double quote opens a name that runs to the next one.
// An unclosed quote makes the command unreadable.
bool Tokenize(std::string_view command, std::vector<Token>& out) {
    std::size_t i = 0;
    while (i < command.size()) {
        if (command[i] == ' ') {
            ++i;
            continue;
        }
        if (command[i] == '"') {
            const std::size_t end = command.find('"', i + 1);
            if (end == std::string_view::npos) return false;
            out.push_back({std::string(command.substr(i + 1, end - i - 1)), true});
            i = end + 1;
            continue;
        }
        std::size_t end = command.find(' ', i);
        if (end == std::string_view::npos) end = command.size();
        out.push_back({std::string(command.substr(i, end - i)), false});
        i = end;
    }
    return true;
}

// Command words are case-insensitive, as the game's command strings are.
bool IsWord(const Token& t, std::string_view word) {
    if (t.quoted || t.text.size() != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        char c = t.text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

void WriteReply(const char* reply, char* returnString, std::uint32_t returnLength) {
    if (!returnString || returnLength == 0) return;
    const std::size_t n = std::min<std::size_t>(std::strlen(reply), returnLength - 1);
    std::memcpy(returnString, reply, n);
    returnString[n] = '\0';
}

}  // namespace

MciPlayer::~MciPlayer() {
    Shutdown();
}

std::uint32_t MciPlayer::Send(std::string_view command, char* returnString,
                              std::uint32_t returnLength) {
    std::vector<Token> t;
    if (!Tokenize(command, t) || t.size() < 2 || t[1].text.empty()) return kMciUnknownCommand;
    const std::string& name = t[1].text;

    if (IsWord(t[0], "open") && t.size() == 2) return Open(name);
    if (IsWord(t[0], "play") && t.size() == 2) return Play(name);
    if (IsWord(t[0], "close") && t.size() == 2) {
        if (IsWord(t[1], "all")) {
            CloseAll();
            return kMciOk;
        }
        return Close(name);
    }
    if (IsWord(t[0], "status") && t.size() == 3 && IsWord(t[2], "mode")) {
        const bool open = devices_.count(name) != 0;
        WriteReply(IsPlaying(name) ? "playing" : "stopped", returnString, returnLength);
        return open ? kMciOk : kMciNotOpen;
    }
    return kMciUnknownCommand;
}

std::uint32_t MciPlayer::Refuse(const std::string& name, const std::string& why) {
    if (reported_.insert(name + ": " + why).second)
        std::fprintf(stderr, "orvalis: cannot play %s: %s\n", name.c_str(), why.c_str());
    return kMciCannotLoad;
}

std::uint32_t MciPlayer::Open(const std::string& name) {
    if (devices_.count(name)) return kMciAlreadyOpen;
    if (!EnsureAudio()) return kMciNoAudio;

    // Names are UTF-8 on every platform, so Japanese file names load.
    const std::filesystem::path path(std::u8string(name.begin(), name.end()));
    std::error_code ec;
    Decoded fresh;
    fresh.size = std::filesystem::file_size(path, ec);
    if (!ec) fresh.written = std::filesystem::last_write_time(path, ec);

    Device device;
    const auto kept = decoded_.find(name);
    if (kept != decoded_.end()) {
        if (!ec && kept->second.size == fresh.size && kept->second.written == fresh.written)
            device.sound = kept->second;
        decoded_.erase(kept);
    }
    if (!device.sound.pcm) {
        auto file = std::make_unique<SoundFile>(name);
        if (!file->Ok()) return Refuse(name, file->Problem());
        const auto longest = static_cast<std::int64_t>(kStreamAfterSeconds * file->Rate());
        std::string problem;
        if (file->Frames() > longest) {
            device.stream = std::make_unique<SoundStream>(name, std::move(file), mix_);
            problem = device.stream->Problem();
        } else {
            // A header that understates its length cannot make an effect grow
            // beyond twice the longest.
            auto pcm = std::make_shared<std::vector<std::uint8_t>>(
                SoundStream::Convert(*file, mix_, static_cast<std::size_t>(2 * longest), problem));
            if (problem.empty() && pcm->empty())  // an empty sound: one silent frame
                pcm->assign(
                    SDL_AUDIO_BITSIZE(mix_.format) / 8 * static_cast<std::size_t>(mix_.channels),
                    0);
            fresh.pcm = std::move(pcm);
            device.sound = fresh;
        }
        if (!problem.empty()) return Refuse(name, problem);
    }
    if (device.sound.pcm) device.channel = TakeChannel();
    devices_[name] = std::move(device);
    return kMciOk;
}

std::uint32_t MciPlayer::Play(const std::string& name) {
    const auto it = devices_.find(name);
    if (it == devices_.end()) return kMciNotOpen;
    // Our devices keep no position: play always starts at the beginning.
    const std::lock_guard<std::mutex> lock(mixLock_);
    if (SoundStream* stream = it->second.stream.get()) {
        stream->Restart();
        if (std::find(sounding_.begin(), sounding_.end(), stream) == sounding_.end())
            sounding_.push_back(stream);
        return kMciOk;
    }
    Channel& channel = channels_[static_cast<std::size_t>(it->second.channel)];
    channel.pcm = it->second.sound.pcm;
    channel.at = 0;
    return kMciOk;
}

std::uint32_t MciPlayer::Close(const std::string& name) {
    const auto it = devices_.find(name);
    if (it == devices_.end()) return kMciNotOpen;
    {
        const std::lock_guard<std::mutex> lock(mixLock_);
        if (SoundStream* stream = it->second.stream.get()) {
            sounding_.erase(std::remove(sounding_.begin(), sounding_.end(), stream),
                            sounding_.end());
        } else {
            channels_[static_cast<std::size_t>(it->second.channel)] = {};
            decoded_[name] = it->second.sound;
        }
    }
    devices_.erase(it);
    return kMciOk;
}

void MciPlayer::CloseAll() {
    while (!devices_.empty()) Close(devices_.begin()->first);
}

bool MciPlayer::IsPlaying(const std::string& name) const {
    const auto it = devices_.find(name);
    if (it == devices_.end()) return false;
    const std::lock_guard<std::mutex> lock(mixLock_);
    if (const SoundStream* stream = it->second.stream.get())
        return std::find(sounding_.begin(), sounding_.end(), stream) != sounding_.end();
    return channels_[static_cast<std::size_t>(it->second.channel)].pcm != nullptr;
}

std::size_t MciPlayer::BytesHeld(const std::string& name) const {
    const auto it = devices_.find(name);
    if (it == devices_.end()) return 0;
    if (const SoundStream* stream = it->second.stream.get()) {
        const std::lock_guard<std::mutex> lock(mixLock_);
        return stream->HeldBytes();
    }
    return it->second.sound.pcm ? it->second.sound.pcm->size() : 0;
}

// SDL's audio thread: the long sounds playing, then the effects, added into
// silence.
void MciPlayer::Mix(void* self, std::uint8_t* into, int bytes) {
    auto* player = static_cast<MciPlayer*>(self);
    std::memset(into, 0, static_cast<std::size_t>(bytes));  // signed 16-bit silence
    const std::lock_guard<std::mutex> lock(player->mixLock_);
    auto& sounding = player->sounding_;
    sounding.erase(std::remove_if(sounding.begin(), sounding.end(),
                                  [&](SoundStream* s) { return !s->MixInto(into, bytes); }),
                   sounding.end());
    for (Channel& channel : player->channels_) {
        if (!channel.pcm) continue;
        const std::size_t n =
            std::min(channel.pcm->size() - channel.at, static_cast<std::size_t>(bytes));
        Sdl()->MixAudioFormat(into, channel.pcm->data() + channel.at, player->mix_.format,
                              static_cast<Uint32>(n), SDL_MIX_MAXVOLUME);
        channel.at += n;
        if (channel.at == channel.pcm->size()) channel.pcm = nullptr;  // played out
    }
}

bool MciPlayer::EnsureAudio() {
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
    want.callback = &MciPlayer::Mix;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The device may take another rate or channels than asked; the sounds
    // are converted to what it took. The sample format stays ours.
    device_ =
        sdl->OpenAudioDevice(nullptr, 0, &want, &have,
                             SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) return false;
    mix_ = {have.freq, have.format, have.channels};
    channels_.assign(kChannels, {});
    audioOwner = this;
    audio_ = Audio::Open;
    sdl->PauseAudioDevice(device_, 0);
    return true;
}

int MciPlayer::TakeChannel() {
    const std::lock_guard<std::mutex> lock(mixLock_);
    auto free =
        std::find_if(channels_.begin(), channels_.end(), [](const Channel& c) { return !c.taken; });
    if (free == channels_.end()) {
        channels_.emplace_back();
        free = channels_.end() - 1;
    }
    free->taken = true;
    return static_cast<int>(free - channels_.begin());
}

void MciPlayer::Shutdown() {
    CloseAll();
    decoded_.clear();
    if (device_ != 0) Sdl()->CloseAudioDevice(device_);  // waits for the audio thread
    device_ = 0;
    if (audioOwner == this) audioOwner = nullptr;
    if (sdlAudioInit_) Sdl()->QuitSubSystem(SDL_INIT_AUDIO);
    sdlAudioInit_ = false;
    channels_.clear();
    audio_ = Audio::NotTried;
}

}  // namespace orv::sound
