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
    SDL_RWops* stream = SDL_AllocRW();
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    return {stream, &SDL_FreeRW};
}

}  // namespace

Image Image::filled(int width, int height, Color32 color) {
    return {width, height, std::vector<Color32>(static_cast<size_t>(width) * height, color)};
}

Image Image::decode(std::string_view bytes, std::string_view name) {
    loadCodecs();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface file(stream ? IMG_Load_RW(stream, SDL_TRUE) : nullptr, &SDL_FreeSurface);
    const Surface rgba(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       &SDL_FreeSurface);
    if (!rgba) throw Error("{}: not a readable picture ({})", name, SDL_GetError());

    Image image = filled(rgba->w, rgba->h, {});
    const auto* row = static_cast<const char*>(rgba->pixels);
    for (size_t y = 0; y < static_cast<size_t>(image.height); ++y, row += rgba->pitch) {
        std::memcpy(&image.pixels[y * image.width], row, image.width * sizeof(Color32));
    }
    return image;
}

Color32 Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) throw Error("pixel {}, {} is outside the picture", x, y);
    return pixels[static_cast<size_t>(y) * width + x];
}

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
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), width, height, 32,
                                                             pitch, SDL_PIXELFORMAT_RGBA32),
                          &SDL_FreeSurface);
    std::string bytes;
    if (!surface || IMG_SavePNG_RW(surface.get(), appendingStream(bytes).get(), SDL_FALSE) != 0) {
        throw Error("cannot encode a {} x {} picture: {}", width, height, SDL_GetError());
    }
    return bytes;
}

}  // namespace jade
