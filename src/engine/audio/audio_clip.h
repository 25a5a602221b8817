#pragma once

#include <string>

#include "engine/base/bytes.h"
#include "engine/base/object.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace jade {

/// A sound. A bundle gives one for a ".wav", ".ogg" or ".mp3" entry. A short one is decoded whole, ready for any
/// voice; a long one, which can only be the music, keeps its encoded bytes and is decoded as it plays.
class AudioClip final : public Object {
public:
    /// Sounds longer than this are streamed.
    static constexpr double LONGEST_DECODED_SECONDS = 12;

    /// What a sound's bytes are made into, on any thread.
    struct Decoded {
        Decoded() = default;
        Decoded(Decoded&& other) noexcept;
        Decoded& operator=(Decoded&&) = delete;
        ~Decoded();

        Mix_Chunk* samples = nullptr;
        /// For a streamed sound: its bytes, and the stream over them.
        Bytes encoded;
        Mix_Music* stream = nullptr;
        double seconds = 0;
    };
    /// Throws an `Error` with `name` when the bytes are not a sound.
    static Decoded decode(ByteView encoded, std::string_view name);

    AudioClip(ByteView encoded, std::string name);
    /// Takes what was decoded elsewhere.
    AudioClip(Decoded decoded, std::string name);
    AudioClip(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    /// In seconds; known with or without a sound device.
    float length() const;
    bool isStreamed() const { return decoded_.stream != nullptr; }

private:
    friend class AudioSource;

    std::string name_;
    Decoded decoded_;
};

}  // namespace jade
