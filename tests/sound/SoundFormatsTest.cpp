// Every kind of WAV a player may put in snd/, written here with libsndfile,
// plays through the disk driver for as long as it lasts; a long one is read
// as it plays and holds the same few blocks however long it is.
#include <gtest/gtest.h>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "sound/DiskAudio.h"
#include "sound/MciPlayer.h"

using namespace orv::sound;
using namespace orv::testkit;

namespace {

constexpr int kMp3InWave = -1;  // written by hand around an MPEG stream
constexpr double kPi = 3.14159265358979323846;

std::uint32_t Cmd(MciPlayer& p, const std::string& name, const char* verb) {
    return p.Send(std::string(verb) + " \"" + name + "\"", nullptr, 0);
}

std::string Mode(MciPlayer& p, const std::string& name) {
    char reply[16] = {};
    p.Send("status \"" + name + "\" mode", reply, sizeof reply);
    return reply;
}

// A 440 Hz tone at half volume, `seconds` long, as libsndfile writes it.
sf_count_t WriteTone(const fs::path& path, int format, int rate, int channels, double seconds,
                     bool tagged = false) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* f = sf_open(path.string().c_str(), SFM_WRITE, &info);
    if (!f) return 0;
    if (tagged) {  // a LIST chunk beside the sound
        sf_set_string(f, SF_STR_TITLE, "March");
        sf_set_string(f, SF_STR_ARTIST, "Orvalis");
    }
    const auto frames = static_cast<sf_count_t>(seconds * rate);
    std::vector<float> all(static_cast<std::size_t>(frames * channels));
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = 0.5f * std::sin(2 * kPi * 440.0 * double(i / std::size_t(channels)) / rate);
    const sf_count_t wrote = sf_writef_float(f, all.data(), frames);
    sf_close(f);
    return wrote;
}

void Put(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// MPEG layer III inside a WAV, as Windows' codec writes it: format 0x55
// with its 12-byte extension, a fact chunk, the MPEG frames as the data.
bool WriteMp3InWave(const fs::path& path, int rate, int channels, double seconds) {
    const fs::path mp3 = fs::path(path).replace_extension(".mp3");
    const sf_count_t frames =
        WriteTone(mp3, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, rate, channels, seconds);
    std::ifstream in(mp3, std::ios::binary);
    const std::string stream{std::istreambuf_iterator<char>(in), {}};
    if (frames == 0 || stream.empty()) return false;
    std::string fmt;
    Put(fmt, 0x55, 2);
    Put(fmt, static_cast<std::uint32_t>(channels), 2);
    Put(fmt, static_cast<std::uint32_t>(rate), 4);
    Put(fmt, 16000, 4);  // average bytes a second
    Put(fmt, 1, 2);      // block align
    Put(fmt, 0, 2);      // bits a sample
    Put(fmt, 12, 2);     // extension: id, flags, block size, frames a block, codec delay
    Put(fmt, 1, 2);
    Put(fmt, 2, 4);
    Put(fmt, 418, 2);
    Put(fmt, 1, 2);
    Put(fmt, 1393, 2);
    std::string w = "WAVEfmt ";
    Put(w, static_cast<std::uint32_t>(fmt.size()), 4);
    w += fmt + "fact";
    Put(w, 4, 4);
    Put(w, static_cast<std::uint32_t>(frames), 4);
    w += "data";
    Put(w, static_cast<std::uint32_t>(stream.size()), 4);
    w += stream;
    if (stream.size() % 2) w.push_back('\0');
    std::string riff = "RIFF";
    Put(riff, static_cast<std::uint32_t>(w.size()), 4);
    std::ofstream(path, std::ios::binary) << riff + w;
    return true;
}

struct Kind {
    const char* name;
    int format;
    int rate;
    int channels;
    double seconds;
    bool tagged = false;
};

// Frames from the first to the last sample of the tone (above a quarter of
// its peak) in the left channel.
long Heard(const Samples& out) {
    auto loud = [](std::int16_t v) { return std::abs(int(v)) > 4096; };
    const auto first = std::find_if(out.begin(), out.end(), loud);
    if (first == out.end()) return 0;
    const auto last = std::find_if(out.rbegin(), out.rend(), loud);
    return static_cast<long>(std::distance(first, last.base()));
}

}  // namespace

TEST_F(DiskAudioTest, EveryKindOfWavePlaysForAsLongAsItLasts) {
    constexpr int W = SF_FORMAT_WAV;
    const Kind kinds[] = {
        {"pcm-u8-mono-8k", W | SF_FORMAT_PCM_U8, 8000, 1, 0.4},
        {"pcm16-stereo-22k", W | SF_FORMAT_PCM_16, 22050, 2, 0.4},
        {"pcm24-stereo-48k", W | SF_FORMAT_PCM_24, 48000, 2, 0.4},
        {"pcm32-mono-44k", W | SF_FORMAT_PCM_32, 44100, 1, 0.4},
        {"float-stereo-44k", W | SF_FORMAT_FLOAT, 44100, 2, 0.4},
        {"ms-adpcm-mono-22k", W | SF_FORMAT_MS_ADPCM, 22050, 1, 0.4},
        {"ima-adpcm-stereo-11k", W | SF_FORMAT_IMA_ADPCM, 11025, 2, 0.4},
        {"a-law-mono-8k", W | SF_FORMAT_ALAW, 8000, 1, 0.4},
        {"mu-law-mono-8k", W | SF_FORMAT_ULAW, 8000, 1, 0.4},
        {"gsm610-mono-8k", W | SF_FORMAT_GSM610, 8000, 1, 0.4},
        {"mp3-in-wav-mono-44k", kMp3InWave, 44100, 1, 0.4},
        {"extensible-stereo-48k", SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 48000, 2, 0.4},
        {"extra-chunks-pcm16", W | SF_FORMAT_PCM_16, 44100, 2, 0.4, true},
        // Longer than an effect: read as they play.
        {"long-gsm610-mono-8k", W | SF_FORMAT_GSM610, 8000, 1, 3.5},
        {"long-mp3-in-wav-stereo-44k", kMp3InWave, 44100, 2, 3.5},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        const fs::path file = dir_ / (std::string(k.name) + ".wav");
        if (k.format == kMp3InWave)
            ASSERT_TRUE(WriteMp3InWave(file, k.rate, k.channels, k.seconds));
        else
            ASSERT_GT(WriteTone(file, k.format, k.rate, k.channels, k.seconds, k.tagged), 0)
                << sf_strerror(nullptr);
        const std::string name = file.string();
        {
            MciPlayer p;  // each its own output file
            testing::internal::CaptureStderr();
            ASSERT_EQ(Cmd(p, name, "open"), kMciOk) << testing::internal::GetCapturedStderr();
            testing::internal::GetCapturedStderr();
            ASSERT_EQ(Cmd(p, name, "play"), kMciOk);
            ASSERT_TRUE(
                WaitUntil([&] { return Mode(p, name) == "stopped"; }, std::chrono::seconds(20)));
        }
        const long frames = Heard(ReadLeft(Out()));
        EXPECT_NEAR(frames, k.seconds * kRate, 0.03 * kRate);
    }
}

TEST_F(DiskAudioTest, MusicHoldsTheSameFewBlocksHoweverLongItIs) {
    const fs::path effect = dir_ / "effect.wav", music = dir_ / "music.wav",
                   longer = dir_ / "longer.wav";
    ASSERT_GT(WriteTone(effect, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 1.0), 0);
    ASSERT_GT(WriteTone(music, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 5.0), 0);
    ASSERT_GT(WriteTone(longer, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 50.0), 0);
    MciPlayer p;
    ASSERT_EQ(Cmd(p, effect.string(), "open"), kMciOk);
    ExpectMixerFormat(p);
    // An effect is decoded whole, in the mixer's format: it must start at once.
    EXPECT_EQ(p.BytesHeld(effect.string()), std::size_t(kRate) * kFrameBytes);
    std::size_t held[2] = {};
    for (int i = 0; i < 2; ++i) {
        const std::string name = (i ? longer : music).string();
        ASSERT_EQ(Cmd(p, name, "open"), kMciOk);
        ASSERT_EQ(Cmd(p, name, "play"), kMciOk);
        // Blocks read, converted and mixed: a few mixes in.
        const std::size_t from = OutBytes();
        ASSERT_TRUE(WaitUntil([&] { return OutBytes() > from + 8 * 4096; }));
        EXPECT_EQ(Mode(p, name), "playing");
        held[i] = p.BytesHeld(name);
        EXPECT_EQ(Cmd(p, name, "close"), kMciOk);
    }
    // A few blocks of 1024 frames, whatever the length: 5 s would be 880 kB
    // decoded, 50 s 8.8 MB.
    EXPECT_GT(held[0], 0u);
    EXPECT_LT(held[0], 64u * 1024);
    EXPECT_LT(held[1], 64u * 1024);
}
