/*
 * Reads typed values out of the raw buffers of a glTF model, checking bounds before touching any
 * byte. `bufferView` cuts the bytes of a view out of its buffer, `Elements` lays an accessor over
 * them and delivers each component as a double, and the `read` functions gather these into
 * vectors, indices or matrices. Whatever does not fit throws an `Error`. Views and `Elements`
 * refer into the model and must not outlive it.
 */
#include "engine/template/gltf_data.h"

#include <tiny_gltf.h>

#include <cstring>

namespace jade::gltf {
namespace {

// Copies the bytes because they need not be aligned for `T`. Normalized integers are divided by
// their largest value: 255 as a `uint8_t` gives 1, and -128 as an `int8_t` gives -1.008, which is
// raised to -1.
template <class T>
double load(const char* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return normalized ? std::max(static_cast<double>(value) / std::numeric_limits<T>::max(), -1.0) : value;
}

/// An accessor whose every element has been checked to lie inside its buffer.
class Elements {
public:
    Elements(const tinygltf::Model& model, int index) : accessor_(item(model.accessors, index, "accessor")) {
        if (accessor_.sparse.isSparse) throw Error("accessor {} is sparse", index);
        // Goes first because it checks the index of the view, which is used unchecked for the
        // stride below.
        data_ = bufferView(model, accessor_.bufferView);
        components_ = tinygltf::GetNumComponentsInType(accessor_.type);
        componentSize_ = tinygltf::GetComponentSizeInBytes(accessor_.componentType);
        stride_ = accessor_.ByteStride(model.bufferViews[accessor_.bufferView]);
        // The last element needs only its own bytes, not a full stride: 3 elements of 12 bytes at
        // a stride of 16 need 2 * 16 + 12 = 44 bytes. A count of 0 is refused because `size() - 1`
        // would wrap around, and a count above the number of bytes is refused before it is
        // multiplied.
        if (components_ <= 0 || componentSize_ <= 0 || stride_ <= 0 || size() == 0 || size() > data_.size() ||
            accessor_.byteOffset > data_.size() ||
            accessor_.byteOffset + (size() - 1) * stride_ + components_ * componentSize_ > data_.size()) {
            throw Error("accessor {} does not fit its buffer", index);
        }
    }

    size_t size() const { return accessor_.count; }
    int components() const { return components_; }

    double at(size_t element, int component) const {
        const char* bytes = data_.data() + accessor_.byteOffset + element * stride_ + component * componentSize_;
        switch (accessor_.componentType) {
            case TINYGLTF_COMPONENT_TYPE_BYTE: return load<int8_t>(bytes, accessor_.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return load<uint8_t>(bytes, accessor_.normalized);
            case TINYGLTF_COMPONENT_TYPE_SHORT: return load<int16_t>(bytes, accessor_.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return load<uint16_t>(bytes, accessor_.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return load<uint32_t>(bytes, false);
            case TINYGLTF_COMPONENT_TYPE_FLOAT:
                // An infinite value or NaN leaves the switch and ends in the error below, as an
                // unknown component type does.
                if (const double value = load<float>(bytes, false); std::isfinite(value)) return value;
        }
        throw Error("an accessor holds something other than numbers");
    }

private:
    const tinygltf::Accessor& accessor_;
    std::string_view data_;
    int components_ = 0;
    int componentSize_ = 0;
    int stride_ = 0;
};

}  // namespace

std::string_view bufferView(const tinygltf::Model& model, int index) {
    const tinygltf::BufferView& view = item(model.bufferViews, index, "buffer view");
    const std::vector<unsigned char>& data = item(model.buffers, view.buffer, "buffer").data;
    // Subtracts instead of adding offset and length, as a sum of two huge values from the file
    // could wrap around and pass.
    if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset) {
        throw Error("buffer view {} does not fit its buffer", index);
    }
    return {reinterpret_cast<const char*>(data.data()) + view.byteOffset, view.byteLength};
}

std::vector<Vec4> readVectors(const tinygltf::Model& model, int accessor, Vec4 fill) {
    const Elements elements(model, accessor);
    // Components beyond the fourth are dropped, and those that are lacking keep `fill`.
    const int components = std::min(elements.components(), Vec4::length());
    std::vector<Vec4> vectors(elements.size(), fill);
    for (size_t i = 0; i < vectors.size(); ++i) {
        for (int c = 0; c < components; ++c) vectors[i][c] = static_cast<float>(elements.at(i, c));
    }
    return vectors;
}

std::vector<uint32_t> readIndices(const tinygltf::Model& model, int accessor) {
    const Elements elements(model, accessor);
    std::vector<uint32_t> indices(elements.size());
    for (size_t i = 0; i < indices.size(); ++i) {
        // A double holds each 32-bit index exactly. Negative values become 0 and large ones the
        // maximum, since casting them as they are would be undefined; whether an index fits the
        // mesh is for the caller to check.
        indices[i] = static_cast<uint32_t>(std::clamp<double>(elements.at(i, 0), 0, UINT32_MAX));
    }
    return indices;
}

std::vector<Mat4> readMatrices(const tinygltf::Model& model, int accessor) {
    constexpr int SIDE = 4;
    const Elements elements(model, accessor);
    if (elements.components() != SIDE * SIDE) throw Error("accessor {} holds no matrices", accessor);
    std::vector<Mat4> matrices(elements.size());
    for (size_t i = 0; i < matrices.size(); ++i) {
        // Both glTF and glm store matrices column by column: component 13 goes to column 3, row 1,
        // the y of the translation.
        for (int c = 0; c < SIDE * SIDE; ++c) matrices[i][c / SIDE][c % SIDE] = static_cast<float>(elements.at(i, c));
    }
    return matrices;
}

}  // namespace jade::gltf
