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
// Music plus five effects fit with room to spare; more are added on demand.
constexpr int kChannels = 16;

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

void MciPlayer::Free(Decoded& sound) {
    if (sound.chunk) Sdl()->FreeChunk(sound.chunk);
    sound = {};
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
        Decoded old = kept->second;
        decoded_.erase(kept);
        if (!ec && old.size == fresh.size && old.written == fresh.written)
            device.sound = old;
        else
            Free(old);
    }
    if (!device.sound.chunk) {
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
            fresh.pcm = std::make_shared<std::vector<std::uint8_t>>(
                SoundStream::Convert(*file, mix_, static_cast<std::size_t>(2 * longest), problem));
            if (problem.empty() && fresh.pcm->empty())  // an empty sound: one silent frame
                fresh.pcm->assign(
                    SDL_AUDIO_BITSIZE(mix_.format) / 8 * static_cast<std::size_t>(mix_.channels),
                    0);
            if (problem.empty()) {
                fresh.chunk =
                    Sdl()->QuickLoadRaw(fresh.pcm->data(), static_cast<Uint32>(fresh.pcm->size()));
                if (!fresh.chunk) problem = "out of memory";
            }
            device.sound = fresh;
        }
        if (!problem.empty()) {
            Free(device.sound);
            return Refuse(name, problem);
        }
    }
    if (device.sound.chunk) {
        device.channel = TakeChannel();
        if (device.channel < 0) {
            decoded_[name] = device.sound;
            return kMciNoAudio;
        }
    }
    devices_[name] = std::move(device);
    return kMciOk;
}

std::uint32_t MciPlayer::Play(const std::string& name) {
    const auto it = devices_.find(name);
    if (it == devices_.end()) return kMciNotOpen;
    // Our devices keep no position: play always starts at the beginning.
    if (SoundStream* stream = it->second.stream.get()) {
        const std::lock_guard<std::mutex> lock(streamsLock_);
        stream->Restart();
        if (std::find(sounding_.begin(), sounding_.end(), stream) == sounding_.end())
            sounding_.push_back(stream);
        return kMciOk;
    }
    Sdl()->PlayChannel(it->second.channel, it->second.sound.chunk, 0);
    return kMciOk;
}

std::uint32_t MciPlayer::Close(const std::string& name) {
    const auto it = devices_.find(name);
    if (it == devices_.end()) return kMciNotOpen;
    if (SoundStream* stream = it->second.stream.get()) {
        const std::lock_guard<std::mutex> lock(streamsLock_);
        sounding_.erase(std::remove(sounding_.begin(), sounding_.end(), stream), sounding_.end());
    } else {
        Sdl()->HaltChannel(it->second.channel);
        decoded_[name] = it->second.sound;
        channelTaken_[static_cast<std::size_t>(it->second.channel)] = false;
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
    if (const SoundStream* stream = it->second.stream.get()) {
        const std::lock_guard<std::mutex> lock(streamsLock_);
        return std::find(sounding_.begin(), sounding_.end(), stream) != sounding_.end();
    }
    return Sdl()->Playing(it->second.channel) != 0;
}

std::size_t MciPlayer::BytesHeld(const std::string& name) const {
    const auto it = devices_.find(name);
    if (it == devices_.end()) return 0;
    if (const SoundStream* stream = it->second.stream.get()) {
        const std::lock_guard<std::mutex> lock(streamsLock_);
        return stream->HeldBytes();
    }
    return it->second.sound.pcm ? it->second.sound.pcm->size() : 0;
}

// SDL's audio thread, before the effects are mixed: the long sounds playing.
void MciPlayer::MixStreams(void* self, std::uint8_t* into, int bytes) {
    auto* player = static_cast<MciPlayer*>(self);
    const std::lock_guard<std::mutex> lock(player->streamsLock_);
    auto& sounding = player->sounding_;
    sounding.erase(std::remove_if(sounding.begin(), sounding.end(),
                                  [&](SoundStream* s) { return !s->MixInto(into, bytes); }),
                   sounding.end());
}

bool MciPlayer::EnsureAudio() {
    if (audio_ != Audio::NotTried) return audio_ == Audio::Open;
    audio_ = Audio::Failed;
    const SdlApi* sdl = Sdl();
    if (!sdl) return false;  // no sound libraries: a silent game
    // Another player holds the mixer (tests only); sharing channels would mix
    // up both players' devices.
    if (sdl->QuerySpec(nullptr, nullptr, nullptr) != 0) return false;

    sdl->SetMainReady();
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl+C belongs to the game
    sdl->SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Orvalis");
    if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    sdlAudioInit_ = true;
    if (sdl->OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0) return false;
    // The device may have taken another rate or channels than asked.
    if (sdl->QuerySpec(&mix_.rate, &mix_.format, &mix_.channels) == 0) {
        sdl->CloseAudio();
        return false;
    }
    sdl->HookMusic(&MciPlayer::MixStreams, this);
    channelTaken_.assign(static_cast<std::size_t>(Sdl()->AllocateChannels(kChannels)), false);
    audio_ = Audio::Open;
    return true;
}

int MciPlayer::TakeChannel() {
    auto free = std::find(channelTaken_.begin(), channelTaken_.end(), false);
    if (free == channelTaken_.end()) {
        const std::size_t had = channelTaken_.size();
        const int now = Sdl()->AllocateChannels(static_cast<int>(had * 2));
        if (now <= static_cast<int>(had)) return -1;  // out of memory: no device
        channelTaken_.resize(static_cast<std::size_t>(now), false);
        free = channelTaken_.begin() + static_cast<std::ptrdiff_t>(had);
    }
    *free = true;
    return static_cast<int>(free - channelTaken_.begin());
}

void MciPlayer::Shutdown() {
    CloseAll();
    for (auto& [name, sound] : decoded_) Free(sound);
    decoded_.clear();
    if (audio_ == Audio::Open) {
        Sdl()->HookMusic(nullptr, nullptr);
        Sdl()->CloseAudio();
    }
    if (sdlAudioInit_) Sdl()->QuitSubSystem(SDL_INIT_AUDIO);
    sdlAudioInit_ = false;
    channelTaken_.clear();
    audio_ = Audio::NotTried;
}

}  // namespace orv::sound
