/*
 * Converts between PNG or JPEG bytes and plain RGBA pixels by way of SDL surfaces, and reads a
 * picture's size straight from its header. Decoding and encoding both load the codecs first, while
 * `sizeOf` needs neither SDL nor the codecs. Pixels are stored row after row without gaps, so the
 * pixel at x, y has the index y * width + x, which `at`, `crop` and `encodePng` rely on.
 */
#include "engine/render/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

#include "engine/base/log.h"

namespace jade {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The codecs load on first use, which is not safe from two threads at once.
void loadCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

/// A stream that appends to `bytes`.
std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)> appendingStream(std::string& bytes) {
    // The stream holds only a pointer, so `bytes` must outlive it. No close function is set, which
    // is why it is released with `SDL_FreeRW` and not closed.
    SDL_RWops* stream = SDL_AllocRW();
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // Nothing moves: whatever offset is asked for, the answer is the length so far, which is where
    // the next write lands.
    stream->seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    return {stream, &SDL_FreeRW};
}

/// Big-endian, as both formats store their numbers.
uint32_t readBigEndian(std::string_view bytes, size_t at, size_t length) {
    // The caller checks that the bytes exist. The cast to unsigned stops bytes from 0x80 up from
    // spreading their sign: 0x01 0x2c gives 300.
    uint32_t value = 0;
    for (size_t i = 0; i < length; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

std::optional<glm::ivec2> pngSize(std::string_view bytes) {
    // The length is spelled out because the text contains zero bytes, at which a plain literal
    // would be cut. The width follows at byte 16 and the height at byte 20, hence the 24 bytes
    // needed.
    static constexpr std::string_view SIGNATURE{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16};
    constexpr size_t SIZE_END = 24;
    if (bytes.size() < SIZE_END || !bytes.starts_with(SIGNATURE)) return std::nullopt;
    return glm::ivec2(readBigEndian(bytes, 16, 4), readBigEndian(bytes, 20, 4));
}

/// The frame header that starts the first frame gives the size; the segments before it are skipped by their lengths.
std::optional<glm::ivec2> jpegSize(std::string_view bytes) {
    constexpr uint8_t MARKER = 0xff, START_OF_SCAN = 0xda, END_OF_IMAGE = 0xd9;
    const auto isFrameHeader = [](uint8_t code) {
        // The three codes left out lie within the range but do not start a frame.
        return code >= 0xc0 && code <= 0xcf && code != 0xc4 && code != 0xc8 && code != 0xcc;
    };
    const auto isStandalone = [](uint8_t code) { return code == 0x01 || (code >= 0xd0 && code <= 0xd7); };
    if (!bytes.starts_with("\xff\xd8")) return std::nullopt;
    for (size_t at = 2; at + 1 < bytes.size();) {
        if (static_cast<uint8_t>(bytes[at]) != MARKER) return std::nullopt;
        const auto code = static_cast<uint8_t>(bytes[at + 1]);
        at += 2;
        if (code == MARKER) {
            // Any number of 0xff bytes may precede a code, so this one is looked at again as a
            // possible start of the marker.
            --at;  // fill
        } else if (isStandalone(code)) {
            continue;
        } else if (code == START_OF_SCAN || code == END_OF_IMAGE || at + 2 > bytes.size()) {
            return std::nullopt;
        } else if (isFrameHeader(code)) {
            // Length, precision, then the height and the width.
            if (at + 7 > bytes.size()) return std::nullopt;
            return glm::ivec2(readBigEndian(bytes, at + 5, 2), readBigEndian(bytes, at + 3, 2));
        } else {
            // The length counts its own two bytes, so adding it to their position lands on the
            // next marker. A length of 0 cannot loop for ever: `at` then rests on a zero byte,
            // which is no marker, and the search ends.
            at += readBigEndian(bytes, at, 2);
        }
    }
    return std::nullopt;
}

}  // namespace

Image Image::filled(int width, int height, Color32 color) {
    // Widening before the multiplication keeps a large picture's pixel count from overflowing an
    // int.
    return {width, height, std::vector<Color32>(static_cast<size_t>(width) * height, color)};
}

Image Image::decode(std::string_view bytes, std::string_view name) {
    loadCodecs();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE hands the stream over to the loader, which closes it even when loading fails.
    const Surface file(stream ? IMG_Load_RW(stream, SDL_TRUE) : nullptr, &SDL_FreeSurface);
    const Surface rgba(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       &SDL_FreeSurface);
    // A failure at any step above leaves `rgba` null, so this one check covers them all.
    if (!rgba) throw Error("{}: not a readable picture ({})", name, SDL_GetError());

    Image image = filled(rgba->w, rgba->h, {});
    const auto* row = static_cast<const char*>(rgba->pixels);
    // SDL may pad its rows, so each is copied by itself and the source advances by the pitch, not
    // by the width.
    for (size_t y = 0; y < static_cast<size_t>(image.height); ++y, row += rgba->pitch) {
        std::memcpy(&image.pixels[y * image.width], row, image.width * sizeof(Color32));
    }
    return image;
}

std::optional<glm::ivec2> Image::sizeOf(std::string_view bytes) {
    std::optional<glm::ivec2> size = pngSize(bytes);
    if (!size) size = jpegSize(bytes);
    // A PNG side of 2^31 or more turns negative as an int and is turned down here along with zero.
    if (size && (size->x <= 0 || size->y <= 0)) return std::nullopt;
    return size;
}

bool Image::isOpaque() const {
    return std::all_of(pixels.begin(), pixels.end(), [](Color32 pixel) { return pixel.a == UINT8_MAX; });
}

Color32 Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) throw Error("pixel {}, {} is outside the picture", x, y);
    return pixels[static_cast<size_t>(y) * width + x];
}

// In a picture 10 wide, x = -2 with a width of 5 keeps columns 0 to 2. The far edges are clamped
// to no less than the near ones, so a rectangle that lies outside, or has a negative size, gives
// an empty image.
Image Image::crop(int x, int y, int cropWidth, int cropHeight) const {
    const int left = std::clamp(x, 0, width);
    const int top = std::clamp(y, 0, height);
    const int right = std::clamp(x + cropWidth, left, width);
    const int bottom = std::clamp(y + cropHeight, top, height);
    Image part{right - left, bottom - top, {}};
    for (int row = top; row < bottom; ++row) {
        const auto start = pixels.begin() + static_cast<ptrdiff_t>(row) * width;
        part.pixels.insert(part.pixels.end(), start + left, start + right);
    }
    return part;
}

std::string Image::encodePng() const {
    loadCodecs();
    const int pitch = width * static_cast<int>(sizeof(Color32));
    // The surface borrows the pixels without copying or freeing them. The cast is there because
    // SDL takes a pointer to mutable data.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), width, height, 32,
                                                             pitch, SDL_PIXELFORMAT_RGBA32),
                          &SDL_FreeSurface);
    std::string bytes;
    // SDL_FALSE leaves the stream to its `unique_ptr`, which frees it at the end of this
    // condition, before `bytes` is returned.
    if (!surface || IMG_SavePNG_RW(surface.get(), appendingStream(bytes).get(), SDL_FALSE) != 0) {
        throw Error("cannot encode a {} x {} picture: {}", width, height, SDL_GetError());
    }
    return bytes;
}

}  // namespace jade
