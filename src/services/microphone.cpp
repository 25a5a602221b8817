/*
 * Supplies voice samples as 16-bit mono at `SAMPLE_RATE`, from a recording device or from a sound
 * file in its place. The constructor picks the source, and a `device_` of 0 marks the file from
 * then on. `take` is called once the time to record has passed, and collects what the device has
 * queued or repeats the file.
 */
#include "services/microphone.h"

#include <SDL.h>

#include <memory>

#include "engine/base/log.h"

namespace jade {
namespace {

constexpr int BUFFER_SAMPLES = 512;

VoiceSamples readSound(const std::string& path) {
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &data, &size)) throw Error("{} is not a sound: {}", path, SDL_GetError());
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, &SDL_FreeWAV);
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16LSB, 1, Microphone::SAMPLE_RATE),
        &SDL_FreeAudioStream);
    SDL_AudioStreamPut(stream.get(), data, static_cast<int>(size));
    // Makes the converter give up the tail it holds back, which the count below would otherwise
    // miss.
    SDL_AudioStreamFlush(stream.get());

    VoiceSamples samples(SDL_AudioStreamAvailable(stream.get()) / sizeof(int16_t));
    // `take` divides by the number of samples, so it must not be zero.
    if (samples.empty()) throw Error("{} holds no sound", path);
    SDL_AudioStreamGet(stream.get(), samples.data(), static_cast<int>(samples.size() * sizeof(int16_t)));
    return samples;
}

SDL_AudioDeviceID openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw Error("no microphone: {}", SDL_GetError());
    const SDL_AudioSpec format{
        .freq = Microphone::SAMPLE_RATE, .format = AUDIO_S16LSB, .channels = 1, .samples = BUFFER_SAMPLES};
    // No callback is given, so SDL queues the sound for `take`. Allowing no changes makes SDL
    // convert to the format asked for.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &format, nullptr, 0);
    if (device == 0) {
        // Copied first, as closing the subsystem may change SDL's error text.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw Error("no microphone: {}", reason);
    }
    // SDL opens devices paused; recording starts here.
    SDL_PauseAudioDevice(device, SDL_FALSE);
    return device;
}

}  // namespace

Microphone::Microphone(const std::string& standInFile) {
    if (standInFile.empty()) {
        device_ = openDevice();
    } else {
        standIn_ = readSound(standInFile);
    }
}

Microphone::~Microphone() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceSamples Microphone::take(int milliseconds) {
    VoiceSamples samples(static_cast<size_t>(milliseconds) * SAMPLE_RATE / 1000);
    if (device_ != 0) {
        const auto wanted = static_cast<Uint32>(samples.size() * sizeof(int16_t));
        // The queue may hold less than was wanted, so the rest is cut off.
        samples.resize(SDL_DequeueAudio(device_, samples.data(), wanted) / sizeof(int16_t));
    } else {
        // Starts over at the end of the file: three samples are read as 0, 1, 2, 0, 1.
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = standIn_[i % standIn_.size()];
    }
    return samples;
}

}  // namespace jade
