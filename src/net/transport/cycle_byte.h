#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace jade {

/// A ring of bytes that holds one fewer than its size. Not thread-safe.
class CycleByte {
public:
    explicit CycleByte(size_t size) : storage_(size) {}

    /// All of the bytes, or none and false when they do not fit.
    bool writeBytes(std::span<const uint8_t> bytes);
    /// Takes as many bytes as are queued and fit; returns the filled start of `buffer`.
    std::span<uint8_t> readBytes(std::span<uint8_t> buffer);
    void Clear() { begin_ = end_ = 0; }

    size_t byteAvaliable() const { return (end_ + storage_.size() - begin_) % storage_.size(); }
    size_t emptySize() const { return storage_.size() - 1 - byteAvaliable(); }
    bool empty() const { return begin_ == end_; }

private:
    std::vector<uint8_t> storage_;
    size_t begin_ = 0;
    size_t end_ = 0;
};

}  // namespace jade
