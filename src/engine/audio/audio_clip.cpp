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

Ref<Object> decode(Bundle& bundle, const std::string& entry) {
    return make<AudioClip>(bundle.bytes(entry), entry);
}

const bool registered = Bundle::registerDecoder<AudioClip>(".wav", &decode) &&
                        Bundle::registerDecoder<AudioClip>(".ogg", &decode) &&
                        Bundle::registerDecoder<AudioClip>(".mp3", &decode);

}  // namespace

AudioClip::AudioClip(ByteView encoded, std::string name) : name_(std::move(name)) {
    openMixer();
    samples_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), SDL_TRUE);
    if (!samples_) throw Error("{} is not a sound: {}", name_, Mix_GetError());
}

AudioClip::~AudioClip() {
    Mix_FreeChunk(samples_);
}

float AudioClip::length() const {
    return static_cast<float>(static_cast<double>(samples_->alen) / BYTES_PER_SECOND);
}

}  // namespace jade
