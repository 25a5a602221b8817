/*
 * Opens a zip held in memory and serves its entries as bytes, text or decoded assets. The
 * constructor lists the entries in zip order, and `bytes` uses a position in that list as the zip
 * index. `prepare` can do work ahead of decoding and keeps the result in the entry until
 * `takePreparedData` hands it over. `loadAs` decodes an entry when it is first asked for and keeps
 * the asset there for later calls. Decoders and preparers are shared by all bundles and chosen by
 * the ending of the entry's name.
 */
#include "engine/data/bundle.h"

#include <zip.h>

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"
#include "engine/base/scope.h"
#include "engine/data/files.h"

namespace jade {
namespace {

/// Far above any real asset; keeps a damaged size field from exhausting memory.
constexpr uint64_t MAX_ENTRY_BYTES = 256 << 20;

// One extension may be registered for several types; the type asked for then decides.
struct Format {
    std::string extension;
    const std::type_info* type;
    Bundle::Decoder decoder;
};

// Made on the first call, so formats can be registered during static initialisation, whichever
// source file runs first.
std::vector<Format>& formats() {
    static std::vector<Format> all;
    return all;
}

std::vector<std::pair<std::string, Bundle::Preparer>>& preparers() {
    static std::vector<std::pair<std::string, Bundle::Preparer>> all;
    return all;
}

Bundle::Preparer preparerFor(std::string_view entry) {
    for (const auto& [extension, preparer] : preparers()) {
        if (entry.ends_with(extension)) return preparer;
    }
    return nullptr;
}

// The first registered match wins. Unlike asset names, extensions are compared with case.
Bundle::Decoder decoderFor(std::string_view entry, const std::type_info& type) {
    for (const Format& format : formats()) {
        if (*format.type == type && entry.ends_with(format.extension)) return format.decoder;
    }
    return nullptr;
}

bool sameName(std::string_view a, std::string_view b) {
    // Both ends are given, so names of different length are unequal. The characters are unsigned
    // because `tolower` is undefined for negative values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

bool Bundle::Entry::answersTo(std::string_view wanted) const {
    // "Icons/Coin.png" answers to "icons/coin.png" and to "icons/coin", but not to "coin".
    return sameName(name, wanted) || sameName(assetNameOf(name), wanted);
}

struct Bundle::Archive {
    /// The zip is read from here for as long as it is open.
    Bytes bytes;
    // Declared after `bytes` so that it is destroyed first, while its buffer still exists.
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip{nullptr, &zip_discard};
};

Ref<Bundle> Bundle::fromBytes(Bytes zip, std::string name) {
    return make<Bundle>(std::move(zip), std::move(name));
}

Ref<Bundle> Bundle::fromFile(const std::string& path) {
    return fromBytes(files::read(path), path);
}

Bundle::Bundle(Bytes zip, std::string name) : name_(std::move(name)), archive_(new Archive{std::move(zip)}) {
    if (archive_->bytes.empty()) throw Error("{} is not a bundle: it is empty", name_);
    zip_error_t error;
    zip_error_init(&error);
    const ScopeExit releaseError([&] { zip_error_fini(&error); });
    // The zero tells libzip not to free the buffer, which stays with `archive_`.
    zip_source_t* source = zip_source_buffer_create(archive_->bytes.data(), archive_->bytes.size(), 0, &error);
    if (source) archive_->zip.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!archive_->zip) {
        // An opened zip owns its source; after a failed open it still has to be freed here.
        zip_source_free(source);
        throw Error("{} is not a bundle: {}", name_, zip_error_strerror(&error));
    }
    for (int64_t i = 0, count = zip_get_num_entries(archive_->zip.get(), 0); i < count; ++i) {
        const char* entry = zip_get_name(archive_->zip.get(), i, 0);
        // An entry without a name still takes its place, or later positions would no longer match
        // the zip's indexes.
        entries_.push_back({entry ? entry : ""});
    }
}

Bundle::~Bundle() = default;

std::string_view Bundle::assetNameOf(std::string_view entry) {
    // Only the last extension goes: "a.b.png" gives "a.b". Without a dot, `rfind` gives `npos` and
    // the whole name is kept.
    return entry.substr(0, entry.rfind('.'));
}

std::vector<std::string> Bundle::entryNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries_) names.push_back(entry.name);
    return names;
}

std::vector<std::string> Bundle::assetNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries_) {
        const std::string_view name = assetNameOf(entry.name);
        // Entries that differ only in extension give one name, at the place of the first.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
    }
    return names;
}

bool Bundle::contains(std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [name](const Entry& entry) { return entry.answersTo(name); });
}

Bytes Bundle::bytes(std::string_view name) const {
    // An exact name comes first, so that asking for "coin.png" is not answered by an earlier
    // "Coin.png".
    auto entry = std::find_if(entries_.begin(), entries_.end(), [name](const Entry& e) { return e.name == name; });
    if (entry == entries_.end()) {
        entry = std::find_if(entries_.begin(), entries_.end(), [name](const Entry& e) { return e.answersTo(name); });
    }
    if (entry == entries_.end()) throw Error("{} holds no \"{}\"", name_, name);

    zip_t* zip = archive_->zip.get();
    const auto index = entry - entries_.begin();
    zip_stat_t status;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, index, 0), &zip_fclose);
    // The size is checked before the buffer is allocated, and read only once the stat has
    // succeeded.
    if (file && zip_stat_index(zip, index, 0, &status) == 0 && status.size <= MAX_ENTRY_BYTES) {
        Bytes content(status.size);
        // The checksum is compared only by a read that meets the end.
        char beyond = 0;
        const int64_t count = zip_fread(file.get(), content.data(), content.size());
        // A failed read gives -1, which `cmp_equal` compares by value rather than converting it to
        // a huge unsigned number. The extra read must give 0, the end; a checksum mismatch gives
        // -1.
        if (std::cmp_equal(count, content.size()) && zip_fread(file.get(), &beyond, 1) == 0) return content;
    }
    throw Error("{}: {} is damaged", name_, entry->name);
}

std::string Bundle::text(std::string_view name) const {
    return std::string(asText(bytes(name)));
}

bool Bundle::registerPreparer(std::string extension, Preparer preparer) {
    preparers().emplace_back(std::move(extension), preparer);
    return true;
}

bool Bundle::needsPreparing() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& entry) {
        return !entry.asset && !entry.wasPrepared && preparerFor(entry.name);
    });
}

void Bundle::prepare() {
    for (Entry& entry : entries_) {
        const Preparer preparer = entry.asset || entry.wasPrepared ? nullptr : preparerFor(entry.name);
        if (!preparer) continue;
        // Set before the attempt, so a preparer that throws is not run again and `needsPreparing`
        // can become false.
        entry.wasPrepared = true;
        try {
            entry.prepared = preparer(bytes(entry.name), entry.name);
        } catch (const std::exception&) {
            // Its decoder meets the fault again, and reports it.
        }
    }
}

std::shared_ptr<void> Bundle::takePreparedData(std::string_view name) {
    const auto entry =
        std::find_if(entries_.begin(), entries_.end(), [name](const Entry& e) { return e.name == name; });
    // Ownership moves to the caller, so a second call gives null. Only the exact entry name is
    // matched here.
    return entry == entries_.end() ? nullptr : std::exchange(entry->prepared, nullptr);
}

bool Bundle::addDecoder(std::string extension, const std::type_info& type, Decoder decoder) {
    formats().push_back({std::move(extension), &type, decoder});
    return true;
}

Ref<Object> Bundle::loadAs(std::string_view name, const std::type_info& type) {
    for (Entry& entry : entries_) {
        // An entry that is being decoded is passed over: a template may name a model that is called as it is.
        if (entry.decoding || !entry.answersTo(name)) continue;
        // Entries of the right name but the wrong type are skipped: with "coin.json" before
        // "coin.png", "coin" gives whichever has a decoder for `type`.
        if (const Decoder decoder = decoderFor(entry.name, type)) {
            // A decoder that gives null leaves nothing stored, so the next request decodes again.
            if (!entry.asset) decode(entry, decoder);
            return entry.asset;
        }
    }
    return nullptr;
}

Ref<Object> Bundle::requireAs(std::string_view name, const std::type_info& type) {
    const Ref<Object> asset = loadAs(name, type);
    if (!asset) throw Error("{} holds no {} \"{}\"", name_, typeName(type), name);
    return asset;
}

void Bundle::decode(Entry& entry, Decoder decoder) {
    entry.decoding = true;
    // Cleared on an exception too; otherwise `loadAs` would pass over this entry from then on.
    const ScopeExit done([&] { entry.decoding = false; });
    try {
        entry.asset = decoder(*this, entry.name);
    } catch (const std::exception& error) {
        const std::string_view reason = error.what();
        // The reason already begins with the bundle's name, as errors from `bytes` do, so it goes
        // on unchanged.
        if (reason.starts_with(name_)) throw;
        // Each name is added once: in bundle "ui.zip", both "bad size" and "coin.png: bad size"
        // become "ui.zip: coin.png: bad size".
        throw reason.starts_with(entry.name) ? Error("{}: {}", name_, reason)
                                             : Error("{}: {}: {}", name_, entry.name, reason);
    }
}

}  // namespace jade
