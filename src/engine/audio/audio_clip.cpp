#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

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

Mix_Chunk* samplesOf(ByteView encoded, std::string_view name) {
    openMixer();
    Mix_Chunk* samples = Mix_LoadWAV_RW(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), SDL_TRUE);
    if (!samples) throw Error("{} is not a sound: {}", name, Mix_GetError());
    return samples;
}

/// Decoded ahead; freed unless a clip takes them.
struct Samples {
    Mix_Chunk* chunk = nullptr;
    ~Samples() { Mix_FreeChunk(chunk); }
};

/// Decoding a long piece of music takes many frames' time. The mixer is opened on the main thread, by the first clip.
std::shared_ptr<void> prepare(ByteView encoded, std::string_view entry) {
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) return nullptr;
    const auto samples = std::make_shared<Samples>();
    samples->chunk = samplesOf(encoded, entry);
    return samples;
}

Ref<Object> decode(Bundle& bundle, const std::string& entry) {
    if (const auto samples = bundle.takePrepared<Samples>(entry)) {
        return make<AudioClip>(std::exchange(samples->chunk, nullptr), entry);
    }
    return make<AudioClip>(bundle.bytes(entry), entry);
}

bool registerFormat(std::string extension) {
    return Bundle::registerDecoder<AudioClip>(extension, &decode) && Bundle::registerPreparer(extension, &prepare);
}

const bool registered = registerFormat(".wav") && registerFormat(".ogg") && registerFormat(".mp3");

}  // namespace

AudioClip::AudioClip(ByteView encoded, std::string name)
    : name_(std::move(name)), samples_(samplesOf(encoded, name_)) {}

AudioClip::AudioClip(Mix_Chunk* samples, std::string name) : name_(std::move(name)), samples_(samples) {}

AudioClip::~AudioClip() {
    Mix_FreeChunk(samples_);
}

float AudioClip::length() const {
    return static_cast<float>(static_cast<double>(samples_->alen) / BYTES_PER_SECOND);
}

}  // namespace jade
