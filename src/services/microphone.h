#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace jade {

/// One channel at `Microphone::SAMPLE_RATE`.
using VoiceSamples = std::vector<int16_t>;

/// Listens from its construction until it is destroyed.
class Microphone {
public:
    static constexpr int SAMPLE_RATE = 16000;

    /// With `standInFile` it hears that WAV file, over and over, instead of the device. Throws an `Error` when there is
    /// nothing to listen to.
    explicit Microphone(const std::string& standInFile);
    Microphone(const Microphone&) = delete;
    Microphone& operator=(const Microphone&) = delete;
    ~Microphone();

    /// The first so many milliseconds of what it has heard; less when the device was late.
    VoiceSamples take(int milliseconds);

private:
    VoiceSamples standIn_;
    uint32_t device_ = 0;
};

}  // namespace jade
