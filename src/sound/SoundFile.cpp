#include "sound/SoundFile.h"

#if defined(_WIN32)
// libsndfile opens Unicode names on Windows through its wide-character call.
#define ENABLE_SNDFILE_WINDOWS_PROTOTYPES 1
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace orv::sound {

namespace {

SNDFILE* OpenForReading(const std::string& utf8Path, SF_INFO& info) {
#if defined(_WIN32)
    const std::filesystem::path path(std::u8string(utf8Path.begin(), utf8Path.end()));
    return sf_wchar_open(path.c_str(), SFM_READ, &info);
#else
    return sf_open(utf8Path.c_str(), SFM_READ, &info);
#endif
}

// libsndfile's words, without the trailing full stop.
std::string Reason(const char* text) {
    std::string reason = text ? text : "unknown error";
    while (!reason.empty() && (reason.back() == '.' || reason.back() == '\n')) reason.pop_back();
    return reason;
}

}  // namespace

SoundFile::SoundFile(const std::string& utf8Path) {
    std::error_code ec;
    const std::filesystem::path path(std::u8string(utf8Path.begin(), utf8Path.end()));
    if (!std::filesystem::exists(path, ec)) {
        problem_ = "the file is missing";
        return;
    }
    if (std::filesystem::is_directory(path, ec)) {
        problem_ = "it is a folder, not a sound file";
        return;
    }
    SF_INFO info{};
    file_ = OpenForReading(utf8Path, info);
    if (!file_) {
        problem_ = Reason(sf_strerror(nullptr));
        return;
    }
    if (info.channels < 1 || info.samplerate < 1) {
        problem_ = "no sound in the file";
        sf_close(file_);
        file_ = nullptr;
        return;
    }
    rate_ = info.samplerate;
    channels_ = info.channels;
    frames_ = info.frames;
}

SoundFile::~SoundFile() {
    if (file_) sf_close(file_);
}

std::size_t SoundFile::Read(std::int16_t* out, std::size_t frames) {
    if (!file_ || frames == 0) return 0;
    const std::size_t channels = static_cast<std::size_t>(channels_);
    block_.resize(frames * channels);
    // Read as float, which libsndfile scales to -1..1 for every kind (integer
    // reads of float files would come out near silent), and taken back to
    // 16 bits here: 16-bit files come through sample for sample.
    const sf_count_t got = sf_readf_float(file_, block_.data(), static_cast<sf_count_t>(frames));
    if (got <= 0) return 0;
    const std::size_t samples = static_cast<std::size_t>(got) * channels;
    for (std::size_t i = 0; i < samples; ++i) {
        float scaled = std::nearbyint(block_[i] * 32768.0f);
        if (std::isnan(scaled)) scaled = 0.0f;  // a float file may hold anything
        out[i] = static_cast<std::int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
    }
    return static_cast<std::size_t>(got);
}

bool SoundFile::Rewind() {
    return file_ && sf_seek(file_, 0, SEEK_SET) == 0;
}

}  // namespace orv::sound
