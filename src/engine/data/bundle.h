#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/object.h"

namespace jade {

/// A zip of assets. An entry is "NAME.ext"; an asset is asked for by NAME, or by the whole entry name, in either
/// letter case. What was taken
/// from a bundle outlives it, so dropping the last `Ref` is all that unloading takes.
///
/// Broken input throws an `Error` that names the bundle and the entry.
class Bundle final : public Object {
public:
    /// `name` is what errors call it.
    static Ref<Bundle> fromBytes(Bytes zip, std::string name);
    static Ref<Bundle> fromFile(const std::string& path);

    /// Makes an asset of an entry. It may load other assets of the bundle.
    using Decoder = Ref<Object> (*)(Bundle& bundle, const std::string& entry);
    /// Entries that end in `extension` (".png") become a `T`; an object template is a detached `Node`. Gives true, for
    /// use at namespace scope: `const bool registered = Bundle::registerDecoder<Texture>(".png", &decode);`
    template <class T>
    static bool registerDecoder(std::string extension, Decoder decoder) {
        return addDecoder(std::move(extension), typeid(T), decoder);
    }
    /// The slow part of decoding such an entry, which may run on any thread: from its bytes to plain data, without
    /// counted objects. Its decoder takes that with `takePrepared`.
    using Preparer = std::shared_ptr<void> (*)(ByteView bytes, std::string_view entry);
    static bool registerPreparer(std::string extension, Preparer preparer);

    Bundle(Bytes zip, std::string name);
    ~Bundle() override;

    const std::string& name() const { return name_; }
    /// Every entry, and every asset name once, in the order of the zip.
    std::vector<std::string> entryNames() const;
    std::vector<std::string> assetNames() const;
    bool contains(std::string_view name) const;

    /// The content of an entry. Throw when there is none.
    Bytes bytes(std::string_view name) const;
    std::string text(std::string_view name) const;

    /// The asset of that name and type (`Texture`, `AudioClip`, `Node`, ...), decoded once; null when there is none.
    template <class T>
    Ref<T> load(std::string_view name) {
        return static_cast<T*>(loadAs(name, typeid(T)).get());
    }
    /// Like `load`, but throws when there is none.
    template <class T>
    Ref<T> require(std::string_view name) {
        return static_cast<T*>(requireAs(name, typeid(T)).get());
    }

    /// "NAME" of "NAME.ext".
    static std::string_view assetNameOf(std::string_view entry);

    /// Whether an entry that is not loaded yet has a preparer that has not run.
    bool needsPreparing() const;
    /// Runs the preparers ahead of the loads. It may run on any thread while nothing else uses the bundle; an entry
    /// that fails is left for its decoder to report.
    void prepare();
    /// What `prepare` made of an entry, given up; null when it made nothing.
    template <class T>
    std::shared_ptr<T> takePrepared(std::string_view entry) {
        return std::static_pointer_cast<T>(takePreparedData(entry));
    }

private:
    struct Archive;
    struct Entry {
        std::string name;
        Ref<Object> asset;
        std::shared_ptr<void> prepared;
        /// Once its preparer has run, whether or not that gave anything.
        bool wasPrepared = false;
        bool decoding = false;

        bool answersTo(std::string_view wanted) const;
    };

    static bool addDecoder(std::string extension, const std::type_info& type, Decoder decoder);
    Ref<Object> loadAs(std::string_view name, const std::type_info& type);
    Ref<Object> requireAs(std::string_view name, const std::type_info& type);
    std::shared_ptr<void> takePreparedData(std::string_view entry);
    void decode(Entry& entry, Decoder decoder);

    std::string name_;
    std::unique_ptr<Archive> archive_;
    /// Indexed as in the zip.
    std::vector<Entry> entries_;
};

}  // namespace jade
