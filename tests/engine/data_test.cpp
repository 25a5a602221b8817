/*
 * Checks the XML reader, the file helpers and the zip bundles, above all what they say when input
 * is wrong. Failures are turned into text by errorOf, so that a test can compare the message and
 * the file, line or entry it names. Bundles are zipped on the spot by zipOf and opened from bytes;
 * the decoders and the preparer registered here turn their entries into Note objects.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zip.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/base/log.h"
#include "engine/data/bundle.h"
#include "engine/data/files.h"
#include "engine/data/xml.h"
#include "support/logs.h"
#include "support/paths.h"

namespace jade::test {
namespace {

template <class F>
std::string errorOf(F function) {
    // Only Error is caught, so any other exception still fails the test. When nothing is thrown,
    // the fixed text makes the comparison fail with a readable value.
    try {
        function();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

TEST(Xml, FindsElementsAnywhereAndReadsTypedAttributes) {
    const auto document = XmlDocument::parse(R"(<r><a><code> 1<![CDATA[<2]]></code></a><code/>
        <b id="9007199254740993" at="1.5, -2" all="3" tint="#ff000080" on="yes"/></r>)",
                                             "reply");
    // The first match in document order is the nested one. Its text joins the plain part and the
    // CDATA part and keeps the leading space.
    EXPECT_EQ(document.find("code").text(), " 1<2");
    EXPECT_EQ(document.findAll("code").size(), 2u);
    EXPECT_EQ(document.find("r").children().size(), 3u);
    // A missing element gives an empty node that can be asked further, down to the fallback value.
    EXPECT_EQ(document.find("none").child("deeper").integer("id", 7), 7);

    const XmlNode b = document.root().child("b");
    // This is 2^53 + 1, which a double cannot hold, so the value must not pass through one on its
    // way.
    EXPECT_EQ(b.integer64("id"), 9007199254740993);
    // Two numbers are given, so z comes from the fallback. For vec2 below, a single number fills
    // both parts.
    EXPECT_EQ(b.vec3("at", {0, 0, 9}), glm::vec3(1.5, -2, 9));
    EXPECT_EQ(b.vec2("all"), glm::vec2(3, 3));
    EXPECT_EQ(b.color("tint"), glm::vec4(1, 0, 0, 128 / 255.0f));
    EXPECT_TRUE(b.flag("on"));
}

TEST(Xml, ErrorsGiveTheLine) {
    EXPECT_TRUE(errorOf([] { XmlDocument::parse("<a>\n\n<b></a>", "f.xml"); }).starts_with("f.xml:3: "));
    EXPECT_TRUE(errorOf([] { XmlDocument::parse("error", "f.xml"); }).starts_with("f.xml:1: "));
    const auto document = XmlDocument::parse("<a>\n<b n='12x' big='3000000000' v='1 2 3' f='nan'/></a>", "f.xml");
    const XmlNode b = document.find("b");
    EXPECT_EQ(errorOf([&] { b.integer("n"); }), "f.xml:2: n=\"12x\" of <b> should be an integer");
    // Above 2147483647, the largest 32-bit integer, so it is refused and not wrapped.
    EXPECT_THROW(b.integer("big"), Error);
    EXPECT_THROW(b.vec2("v"), Error);
    EXPECT_THROW(b.number("f"), Error);
    EXPECT_THROW(b.color("n"), Error);
    EXPECT_THROW(b.required("missing"), Error);
}

TEST(Files, WriteCreatesFoldersAndFailuresNameTheFile) {
    const std::string path = scratchDir() + "/a/b/file";
    files::write(path, "first, and longer");
    // Shorter than the first text: leftovers of the old content would show at the end.
    files::write(path, "second");
    EXPECT_EQ(files::readText(path), "second");
    EXPECT_NE(errorOf([&] { files::write(scratchDir() + "/a/b", "over a folder"); }).find("/a/b"), std::string::npos);
    EXPECT_FALSE(files::tryRead(scratchDir() + "/a"));
    EXPECT_NE(errorOf([&] { files::read(path + "2"); }).find("file2"), std::string::npos);
}

TEST(Files, AWriteThatRunsOutOfRoomLeavesTheEarlierFileWhole) {
    const std::string path = scratchDir() + "/kept/file";
    files::write(path, "earlier");
    // A file size limit stands in for a full disk.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered. An ordinary process may not raise the hard one again, and
    // the test has to restore it.
    const rlimit small{.rlim_cur = 4, .rlim_max = limit.rlim_max};
    // By default this signal ends the process; ignored, it lets the write fail with an error code.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const std::string error = errorOf([&] { files::write(path, std::string(4096, 'x')); });
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_NE(error.find("kept/file"), std::string::npos) << error;
    EXPECT_EQ(files::readText(path), "earlier");
    const std::filesystem::directory_iterator folder(scratchDir() + "/kept");
    EXPECT_EQ(std::distance(begin(folder), end(folder)), 1) << "what was written aside is gone";
}

TEST(Files, NamesFromOutsideStayInTheirFolder) {
    // Even "a/.." is refused, though it leads back to the folder itself, and backslashes count as
    // separators. Dots inside a name, as in "a..b", are fine.
    for (const char* name : {"", "/etc/passwd", "..", "../a", "a/../../b", "a\\..\\b", "a/.."}) {
        EXPECT_THROW(files::below("data", name), Error) << name;
    }
    EXPECT_EQ(files::below("data", "ui/a..b"), "data/ui/a..b");
}

Bytes zipOf(std::initializer_list<std::pair<const char*, std::string_view>> entries) {
    const std::string path = scratchDir() + "/bundle.zip";
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, content] : entries) {
        // The zip library reads the buffer only in zip_close and does not copy it here, so the
        // contents must live until then.
        const auto index = zip_file_add(zip, name, zip_source_buffer(zip, content.data(), content.size(), 0), 0);
        // Stored without compression, so that the damage test can find the text in the zip's bytes
        // and flip a bit of it.
        zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
    }
    zip_close(zip);
    return files::read(path);
}

struct Note : Object {
    std::string text;
};

/// A note that begins with "@" stands for the note of that name.
Ref<Object> decodeNote(Bundle& bundle, const std::string& entry) {
    const Ref<Note> note = make<Note>();
    note->text = bundle.text(entry);
    return note->text.starts_with('@') ? bundle.require<Note>(note->text.substr(1)) : note;
}

TEST(Bundle, GivesAssetsByNameAndType) {
    Bundle::registerDecoder<Note>(".note", &decodeNote);
    const Ref<Bundle> bundle = Bundle::fromBytes(
        zipOf({{"Main.lua", "x = 1"}, {"Main.note", "hello"}, {"empty.bytes", ""}, {"loop.note", "@loop"}}), "ui/Main");
    // Main.lua and Main.note share one name, which is listed once; the type asked for picks the
    // entry.
    EXPECT_EQ(bundle->assetNames(), (std::vector<std::string>{"Main", "empty", "loop"}));
    EXPECT_EQ(bundle->text("main"), "x = 1");
    EXPECT_TRUE(bundle->bytes("empty").empty());
    EXPECT_EQ(bundle->load<Note>("main")->text, "hello");
    EXPECT_TRUE(bundle->load<Note>("Main") == bundle->load<Note>("Main.note"));
    EXPECT_FALSE(bundle->load<Note>("empty"));
    // The note refers to itself. Asking for it while it is being loaded ends in an error and not
    // in endless recursion.
    EXPECT_EQ(errorOf([&] { bundle->load<Note>("loop"); }), "ui/Main holds no Note \"loop\"");
}

/// A memo is read in capitals. Its preparer refuses one that starts with "!", which its decoder then refuses in turn.
std::shared_ptr<void> prepareMemo(ByteView bytes, std::string_view) {
    std::string text(asText(bytes));
    if (text.starts_with('!')) throw Error("unreadable");
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    // The pointer loses its type on the way, so the decoder must take exactly the std::string that
    // is made here.
    return std::make_shared<std::string>(text);
}

Ref<Object> decodeMemo(Bundle& bundle, const std::string& entry) {
    const Ref<Note> note = make<Note>();
    const std::shared_ptr<std::string> prepared = bundle.takePrepared<std::string>(entry);
    note->text = prepared ? *prepared : bundle.text(entry);
    if (note->text.starts_with('!')) throw Error("unreadable");
    return note;
}

TEST(Bundle, PreparesOnAnotherThreadWhatItsDecodersTake) {
    Bundle::registerDecoder<Note>(".memo", &decodeMemo);
    Bundle::registerPreparer(".memo", &prepareMemo);
    const Ref<Bundle> bundle =
        Bundle::fromBytes(zipOf({{"a.memo", "ask"}, {"b.memo", "!"}, {"c.memo", "late"}, {"d.note", "x"}}), "memos");
    // Loaded before prepare has run, so the decoder finds nothing prepared and falls back to the
    // raw text, in small letters.
    EXPECT_EQ(bundle->load<Note>("c")->text, "late");
    EXPECT_TRUE(bundle->needsPreparing());
    // The preparer throws for "b" in here. That must not leave the thread, which would end the
    // process; the error comes up when "b" is loaded.
    std::thread([&] { bundle->prepare(); }).join();
    EXPECT_FALSE(bundle->needsPreparing());
    EXPECT_EQ(bundle->load<Note>("a")->text, "ASK");
    EXPECT_EQ(errorOf([&] { bundle->load<Note>("b"); }), "memos: b.memo: unreadable");
}

TEST(Bundle, DamageIsAnErrorThatNamesIt) {
    const Bytes sound = zipOf({{"a.bytes", "some content"}});
    Bytes flipped = sound;
    // One bit of the content changes while names and sizes stay valid, so the message can name the
    // entry.
    flipped.at(asText(sound).find("content")) ^= 1;
    EXPECT_EQ(errorOf([&] { Bundle::fromBytes(flipped, "maps/1")->bytes("a"); }), "maps/1: a.bytes is damaged");
    // A zip keeps its directory at the end, so no shorter beginning of it can be opened, the empty
    // one included.
    for (size_t length = 0; length < sound.size(); ++length) {
        const auto open = [&] { Bundle::fromBytes(Bytes(sound.data(), sound.data() + length), "maps/1"); };
        EXPECT_TRUE(errorOf(open).starts_with("maps/1 is not a bundle")) << length;
    }
}

}  // namespace
}  // namespace jade::test
