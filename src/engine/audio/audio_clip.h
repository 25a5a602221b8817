#pragma once

#include <string>

#include "engine/base/bytes.h"
#include "engine/base/object.h"

struct Mix_Chunk;

namespace jade {

/// A decoded sound. A bundle gives one for a ".wav", ".ogg" or ".mp3" entry.
class AudioClip final : public Object {
public:
    /// Throws an `Error` with `name` when the bytes are not a sound.
    AudioClip(ByteView encoded, std::string name);
    /// Takes samples decoded elsewhere.
    AudioClip(Mix_Chunk* samples, std::string name);
    AudioClip(const AudioClip&) = delete;
    ~AudioClip() override;

    const std::string& name() const { return name_; }
    /// In seconds; known with or without a sound device.
    float length() const;

private:
    friend class AudioSource;

    std::string name_;
    Mix_Chunk* samples_ = nullptr;
};

}  // namespace jade
