#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <optional>

#include "engine/base/log.h"
#include "engine/data/bundle.h"

namespace jade {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int SPEAKERS = 2;
constexpr int BYTES_PER_SECOND = SAMPLE_RATE * SPEAKERS * sizeof(int16_t);
constexpr int BUFFER_SAMPLES = 1024;
constexpr int VOICES = 32;

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, SPEAKERS, BUFFER_SAMPLES, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(VOICES);
    return true;
}

/// The mixer decodes only while it is open, so without a device it is opened on one that discards its output.
void openMixer() {
    [[maybe_unused]] static const bool opened = [] {
        if (openDevice()) return true;
        logInfo("No sound device; the game stays silent");
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        return openDevice();
    }();
}

uint32_t littleEndian32(ByteView bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

/// The length of a wave file by its header, without decoding it; none for anything else.
std::optional<double> waveSeconds(ByteView bytes) {
    constexpr size_t CHUNKS = 12, HEADER = 8, BYTE_RATE = 8;
    const auto is = [&](size_t at, std::string_view tag) {
        return at + tag.size() <= bytes.size() && std::equal(tag.begin(), tag.end(), bytes.begin() + at);
    };
    if (!is(0, "RIFF") || !is(8, "WAVE")) return std::nullopt;
    uint32_t byteRate = 0;
    for (size_t at = CHUNKS; at + HEADER <= bytes.size();) {
        const uint32_t size = littleEndian32(bytes, at + 4);
        if (is(at, "fmt ") && size >= BYTE_RATE + 4 && at + HEADER + BYTE_RATE + 4 <= bytes.size()) {
            byteRate = littleEndian32(bytes, at + HEADER + BYTE_RATE);
        } else if (is(at, "data")) {
            if (byteRate == 0) return std::nullopt;
            return static_cast<double>(std::min<size_t>(size, bytes.size() - at - HEADER)) / byteRate;
        }
        at += HEADER + size + (size & 1);
    }
    return std::nullopt;
}

bool isLong(ByteView encoded) {
    const std::optional<double> seconds = waveSeconds(encoded);
    return seconds && *seconds > AudioClip::LONGEST_DECODED_SECONDS;
}

/// Decoding a long piece of music takes many frames' time. The mixer is opened on the main thread, by the first clip.
/// A stream is opened on the main thread too: SDL keeps an error text for each thread and frees it only for the
/// threads it made itself, so a loader thread must not leave one behind.
std::shared_ptr<void> prepare(ByteView encoded, std::string_view entry) {
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0 || isLong(encoded)) return nullptr;
    return std::make_shared<AudioClip::Decoded>(AudioClip::decode(encoded, entry));
}

Ref<Object> decode(Bundle& bundle, const std::string& entry) {
    if (const auto decoded = bundle.takePrepared<AudioClip::Decoded>(entry)) {
        return make<AudioClip>(std::move(*decoded), entry);
    }
    return make<AudioClip>(bundle.bytes(entry), entry);
}

bool registerFormat(std::string extension) {
    return Bundle::registerDecoder<AudioClip>(extension, &decode) && Bundle::registerPreparer(extension, &prepare);
}

const bool registered = registerFormat(".wav") && registerFormat(".ogg") && registerFormat(".mp3");

}  // namespace

AudioClip::Decoded::Decoded(Decoded&& other) noexcept
    : samples(std::exchange(other.samples, nullptr)),
      encoded(std::move(other.encoded)),
      stream(std::exchange(other.stream, nullptr)),
      seconds(other.seconds) {}

AudioClip::Decoded::~Decoded() {
    Mix_FreeMusic(stream);
    Mix_FreeChunk(samples);
}

AudioClip::Decoded AudioClip::decode(ByteView encoded, std::string_view name) {
    openMixer();
    Decoded decoded;
    if (isLong(encoded)) {
        // A stream reads the bytes as it plays, so it gets a copy of its own.
        decoded.encoded.assign(encoded.begin(), encoded.end());
        decoded.stream = Mix_LoadMUS_RW(
            SDL_RWFromConstMem(decoded.encoded.data(), static_cast<int>(decoded.encoded.size())), SDL_TRUE);
        if (!decoded.stream) throw Error("{} is not a sound: {}", name, Mix_GetError());
        decoded.seconds = waveSeconds(encoded).value_or(0);
        return decoded;
    }
    decoded.samples = Mix_LoadWAV_RW(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), SDL_TRUE);
    if (!decoded.samples) throw Error("{} is not a sound: {}", name, Mix_GetError());
    decoded.seconds = static_cast<double>(decoded.samples->alen) / BYTES_PER_SECOND;
    return decoded;
}

AudioClip::AudioClip(ByteView encoded, std::string name) : AudioClip(decode(encoded, name), std::move(name)) {}

AudioClip::AudioClip(Decoded decoded, std::string name) : name_(std::move(name)), decoded_(std::move(decoded)) {}

float AudioClip::length() const {
    return static_cast<float>(decoded_.seconds);
}

}  // namespace jade
