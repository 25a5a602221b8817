// The fuzz targets that read data without a whole client: the game connection's stream, chat texts and bundles.

#include <cstdlib>
#include <optional>

#include "assets/ui_resource.h"
#include "assets/update/resource_file.h"
#include "assets/update/resource_updater.h"
#include "core/settings.h"
#include "engine/audio/audio_clip.h"
#include "engine/data/bundle.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "fuzz/fuzzing.h"
#include "net/transport/tcp_client.h"
#include "social/chat/chat_links.h"
#include "social/chat/chat_utils.h"
#include "support/assets.h"
#include "support/paths.h"
#include "support/ui.h"
#include "ui/controls/rich_ui_label.h"
#include "widgets/atlas.h"
#include "widgets/label.h"
#include "widgets/text/markup.h"

namespace jade::fuzz {
namespace {

// Framing

struct Framed {
    std::vector<std::pair<int16_t, Bytes>> packets;
    bool garbled = false;

    bool operator==(const Framed&) const = default;
};

/// The stream as the socket hands it over in blocks of at most `blockSize` bytes.
Framed frame(std::span<const uint8_t> stream, size_t blockSize) {
    TCPClient connection;
    Framed framed;
    for (size_t at = 0; at < stream.size() && !framed.garbled; at += blockSize) {
        Bytes block(stream.begin() + static_cast<ptrdiff_t>(at),
                    stream.begin() + static_cast<ptrdiff_t>(std::min(at + blockSize, stream.size())));
        framed.garbled = !connection.receive(block);
    }
    std::vector<Package::Ptr> packs;
    connection.getPacks(packs);
    for (const Package::Ptr& pack : packs) {
        framed.packets.emplace_back(pack->cmd, Bytes(pack->bytes.datas().begin(), pack->bytes.datas().end()));
    }
    return framed;
}

/// The first byte gives the size of the blocks (its low six bits) and whether the rest is the stream as the server
/// writes it, before scrambling (its high bit). However the stream is cut, the packets must be the same.
std::vector<std::string> feedFraming(std::span<const uint8_t> bytes) {
    Input input(bytes);
    const uint8_t choice = input.byte();
    const auto rest = input.take(bytes.size());
    Bytes stream(rest.begin(), rest.end());
    if (choice & 0x80) EncryptServer(settings().scrambler).entrypt(stream);

    const size_t blockSize = 1 + (choice & 0x3f);
    std::vector<std::string> faults = unexpectedFaults();
    if (frame(stream, stream.size() + 1) != frame(stream, blockSize)) {
        faults.push_back(fmt::format("the stream comes out otherwise in blocks of {} bytes", blockSize));
    }
    std::vector<std::string> later = unexpectedFaults();
    faults.insert(faults.end(), later.begin(), later.end());
    return faults;
}

// Markup

constexpr int CHAT_WIDTH = 560;

Ref<Label> chatLabel;

void startMarkup() {
    test::startUI();
    chatLabel = Node::create("chat")->add<Label>();
    chatLabel->setPivot(Pivot::TopLeft);
    chatLabel->setOverflow(Overflow::ResizeHeight);
    chatLabel->setWidth(CHAT_WIDTH);
    chatLabel->node()->add<RichUILabel>()->atlas = UIResource::dialogCommon1();
}

/// As a chat message from another player shows: its links, its markup and its emoticons.
std::vector<std::string> feedMarkup(std::span<const uint8_t> bytes) {
    const std::string text(bytes.begin(), bytes.end());
    MarkedText marked;
    parseMarkup(text, false, marked);
    stripMarkup(text);

    const std::string shown = ChatUtils::unescape(ChatUtils::GetChatPattern(text));
    const Ref<RichUILabel> rich = chatLabel->node()->get<RichUILabel>();
    rich->ClearData();
    chatLabel->setText(shown);
    rich->ShowEmotionLabel();
    chatLabel->printedSize();

    parseMarkup(chatLabel->text(), true, marked);
    for (const std::string& url : marked.links) {
        const ChatLink link(url);
        for (size_t part = 0; part < 8; ++part) link.number<uint64_t>(part);
    }
    return unexpectedFaults();
}

// Bundles

std::optional<ResourceUpdater> updater;

void startBundles() {
    test::startAssets();
    updater.emplace(test::scratchDir() + "/downloads");
}

/// Broken input throws an Error, which names the bundle and the entry: anything else is a fault of the code.
template <class T>
void load(Bundle& bundle, const std::string& entry) {
    try {
        bundle.load<T>(entry);
    } catch (const Error&) {
    }
}

void loadEntries(Bundle& bundle) {
    for (const std::string& entry : bundle.entryNames()) {
        const std::string_view extension = std::string_view(entry).substr(std::min(entry.rfind('.'), entry.size()));
        if (extension == ".png") load<Texture>(bundle, entry);
        if (extension == ".glb" || extension == ".prefab" || extension == ".layout") load<Node>(bundle, entry);
        if (extension == ".atlas") load<Atlas>(bundle, entry);
        if (extension == ".wav" || extension == ".ogg" || extension == ".mp3") load<AudioClip>(bundle, entry);
    }
}

/// The first byte chooses: a zip as the app package holds it, or a download whose md5 the version list gives, gets
/// wrong, or lacks. A download that passes is unpacked, stored and recorded before it is loaded.
std::vector<std::string> feedBundles(std::span<const uint8_t> bytes) {
    Input input(bytes);
    const uint8_t choice = input.byte();
    const auto rest = input.take(bytes.size());
    Bytes content(rest.begin(), rest.end());
    if (choice % 4 != 0) {
        ResourceUpdater::Download download{.url = "fuzz/bundle", .bytes = content};
        if (choice % 4 == 1) download.datamd5 = GetMd5FromBytes(content);
        if (choice % 4 == 2) download.datamd5 = std::string(32, '0');
        ResourceUpdater::Result result = updater->submit(std::move(download)).get();
        if (!result.error.empty()) return unexpectedFaults();
        content = std::move(result.content);
    }
    try {
        loadEntries(*Bundle::fromBytes(std::move(content), "fuzz"));
    } catch (const Error&) {
    }
    return unexpectedFaults();
}

}  // namespace

const Target FRAMING{"framing", [] {}, &feedFraming};
const Target MARKUP{"markup", &startMarkup, &feedMarkup};
const Target BUNDLES{"bundles", &startBundles, &feedBundles};

}  // namespace jade::fuzz
