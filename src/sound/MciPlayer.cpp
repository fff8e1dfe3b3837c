/*
 * Plays sounds through a small command language: Send splits a command and dispatches open, play,
 * close and status mode to the methods below. Each open name is a device, either a stream for a
 * long sound or a decoded buffer on a mixer channel. Close keeps a buffer in decoded_, and the
 * next Open of that name reuses it if the file's size and write time are unchanged. Failures come
 * back as the k-codes, and each distinct load problem is printed once.
 */
#include "sound/MciPlayer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "sdl/SdlApi.h"

namespace orv::sound {

using sdl::Sdl;
using sdl::SdlApi;

namespace {

// One word of a command: a quoted name keeps its blanks, and "all" written
// in quotes is a file called all, not every device.
struct Token {
    std::string text;
    bool quoted = false;
};

// Splits at blanks; a double quote opens a name that runs to the next one.
// An unclosed quote makes the command unreadable.
bool Tokenize(std::string_view command, std::vector<Token>& out) {
    // Only the space character separates words; a tab stays inside a word.
    std::size_t i = 0;
    while (i < command.size()) {
        if (command[i] == ' ') {
            ++i;
            continue;
        }
        if (command[i] == '"') {
            const std::size_t end = command.find('"', i + 1);
            if (end == std::string_view::npos) return false;
            // For open "a b.wav" the tokens are open and a b.wav, the second quoted; "" gives an
            // empty quoted token.
            out.push_back({std::string(command.substr(i + 1, end - i - 1)), true});
            i = end + 1;
            continue;
        }
        // A quote inside an unquoted word stays part of that word.
        std::size_t end = command.find(' ', i);
        if (end == std::string_view::npos) end = command.size();
        out.push_back({std::string(command.substr(i, end - i)), false});
        i = end;
    }
    return true;
}

// Command words are case-insensitive, as the game's command strings are.
bool IsWord(const Token& t, std::string_view word) {
    // Only ASCII capitals are folded, so word must be given in lower case.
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
    // The reply is cut to returnLength - 1 bytes and always ends in NUL: "playing" into 4 bytes
    // gives "pla".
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
    // Every command needs a verb and a non-empty name, quoted or not, in its second word.
    if (!Tokenize(command, t) || t.size() < 2 || t[1].text.empty()) return kMciUnknownCommand;
    const std::string& name = t[1].text;

    if (IsWord(t[0], "open") && t.size() == 2) return Open(name);
    if (IsWord(t[0], "play") && t.size() == 2) return Play(name);
    if (IsWord(t[0], "close") && t.size() == 2) {
        // Only an unquoted all closes every device.
        if (IsWord(t[1], "all")) {
            CloseAll();
            return kMciOk;
        }
        return Close(name);
    }
    if (IsWord(t[0], "status") && t.size() == 3 && IsWord(t[2], "mode")) {
        const bool open = devices_.count(name) != 0;
        // The reply is written even for a name not open, as "stopped", while the code returned
        // reports kMciNotOpen.
        WriteReply(IsPlaying(name) ? "playing" : "stopped", returnString, returnLength);
        return open ? kMciOk : kMciNotOpen;
    }
    return kMciUnknownCommand;
}

std::uint32_t MciPlayer::Refuse(const std::string& name, const std::string& why) {
    // insert(...).second is true only the first time this name and reason are seen, so repeats are
    // refused silently.
    if (reported_.insert(name + ": " + why).second)
        std::fprintf(stderr, "orvalis: cannot play %s: %s\n", name.c_str(), why.c_str());
    return kMciCannotLoad;
}

std::uint32_t MciPlayer::Open(const std::string& name) {
    if (devices_.count(name)) return kMciAlreadyOpen;
    if (!mixer_.Open()) return kMciNoAudio;
    const MixFormat mix = mixer_.Format();

    // Names are UTF-8 on every platform, so Japanese file names load.
    const std::filesystem::path path(std::u8string(name.begin(), name.end()));
    std::error_code ec;
    Decoded fresh;
    fresh.size = std::filesystem::file_size(path, ec);
    // If the size cannot be read, ec stays set, the time is not read, and a kept buffer is not
    // reused.
    if (!ec) fresh.written = std::filesystem::last_write_time(path, ec);

    Device device;
    const auto kept = decoded_.find(name);
    if (kept != decoded_.end()) {
        if (!ec && kept->second.size == fresh.size && kept->second.written == fresh.written)
            device.sound = kept->second;
        // The kept entry is dropped either way; a stale one is decoded afresh below.
        decoded_.erase(kept);
    }
    if (!device.sound.pcm) {
        auto file = std::make_unique<SoundFile>(name);
        if (!file->Ok()) return Refuse(name, file->Problem());
        // Sounds longer than kStreamAfterSeconds at the file's rate are streamed, shorter ones
        // decoded whole.
        const auto longest = static_cast<std::int64_t>(kStreamAfterSeconds * file->Rate());
        std::string problem;
        if (file->Frames() > longest) {
            device.stream = std::make_unique<SoundStream>(name, std::move(file), mix);
            problem = device.stream->Problem();
        } else {
            // A header that understates its length cannot make an effect grow
            // beyond twice the longest.
            auto pcm = std::make_shared<std::vector<std::uint8_t>>(
                SoundStream::Convert(*file, mix, static_cast<std::size_t>(2 * longest), problem));
            // An empty sound gets one frame of zero bytes, bits / 8 per channel: 16-bit stereo
            // gives 4 bytes.
            if (problem.empty() && pcm->empty())  // an empty sound: one silent frame
                pcm->assign(
                    SDL_AUDIO_BITSIZE(mix.format) / 8 * static_cast<std::size_t>(mix.channels), 0);
            fresh.pcm = std::move(pcm);
            // fresh carries the file's size and time, so Close can keep this buffer and a later
            // Open can check it.
            device.sound = fresh;
        }
        if (!problem.empty()) return Refuse(name, problem);
    }
    // Only buffered sounds take a channel; a stream is handed to the mixer on Play.
    if (device.sound.pcm) device.channel = mixer_.TakeChannel();
    devices_[name] = std::move(device);
    return kMciOk;
}

std::uint32_t MciPlayer::Play(const std::string& name) {
    const auto it = devices_.find(name);
    if (it == devices_.end()) return kMciNotOpen;
    // Our devices keep no position: play always starts at the beginning.
    if (SoundStream* stream = it->second.stream.get())
        mixer_.PlayStream(*stream);
    else
        mixer_.PlayOnChannel(it->second.channel, it->second.sound.pcm);
    return kMciOk;
}

std::uint32_t MciPlayer::Close(const std::string& name) {
    const auto it = devices_.find(name);
    if (it == devices_.end()) return kMciNotOpen;
    if (SoundStream* stream = it->second.stream.get()) {
        mixer_.StopStream(*stream);
    } else {
        mixer_.ReleaseChannel(it->second.channel);
        // A closed buffered device leaves its sound in decoded_ for reuse; a stream is not kept.
        decoded_[name] = it->second.sound;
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
    if (const SoundStream* stream = it->second.stream.get()) return mixer_.StreamPlaying(*stream);
    return mixer_.ChannelPlaying(it->second.channel);
}

std::size_t MciPlayer::BytesHeld(const std::string& name) const {
    const auto it = devices_.find(name);
    if (it == devices_.end()) return 0;
    if (const SoundStream* stream = it->second.stream.get()) return mixer_.StreamHeldBytes(*stream);
    return it->second.sound.pcm ? it->second.sound.pcm->size() : 0;
}

void MciPlayer::Shutdown() {
    CloseAll();
    // CloseAll fills decoded_, so it is cleared after, and the mixer is closed last, once no
    // device uses it.
    decoded_.clear();
    mixer_.Close();
}

}  // namespace orv::sound
