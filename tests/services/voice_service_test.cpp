/*
 * Records, uploads, downloads and plays voice clips with a WAV file as the microphone and a fake
 * web function as the server. The fake notes each address and answers on the next frame with
 * whatever reply holds: a clip id for an upload, the clip's bytes for a fetch. A test must set
 * reply to suit the step that follows and advance the loop for the answer to arrive.
 */
#include <gtest/gtest.h>

#include "engine/data/files.h"
#include "engine/loop/frame_loop.h"
#include "services/desktop_voice_service.h"
#include "support/paths.h"

namespace jade::test {
namespace {

using namespace std::string_literals;
using Result = VoiceService::Result;

const std::string CLIP_ID = "0123456789abcdef0123456789abcdef";
const std::string CLIP_URL = "http://voice.test/voice/clips/" + CLIP_ID;
/// Two samples, in the service's own format.
const std::string TINY_WAV =
    "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x80\x3e\0\0\0\x7d\0\0\x02\0\x10\0data\x04\0\0\0\x01\x02\x03\x04"s;

class DesktopVoice : public testing::Test {
protected:
    DesktopVoice() {
        // The literal carries the s suffix because it contains zero bytes; taken as a plain C
        // string it would end at the first one.
        files::write(path("microphone.wav"), TINY_WAV);
        const auto web = [this](const std::string& url, const DesktopVoiceService::Form&,
                                const DesktopVoiceService::ReplyHandler& onReply) {
            requests.push_back(url);
            FrameLoop::nextFrame(unowned([this, onReply] { onReply({}, reply); }));
        };
        service = make<DesktopVoiceService>("http://voice.test/voice", path("microphone.wav"), unowned(web));
        service->init("1");
        service->login({R"({"nickname":"a_1","uid":"7_1"})", "1"}, {});
    }

    static std::string path(const std::string& name) { return scratchDir() + "/" + name; }

    /// The clip's address; empty after a failure.
    std::string record(const std::string& name, int milliseconds) {
        // Tells a handler that was never called from one called with an empty address. The handler
        // writes to this local, so the answer has to come within the 60 ms before the return.
        std::string uploaded = "no answer";
        service->startRecord(path(name), name);
        FrameLoop::advance(milliseconds);
        service->stopRecord(
            {}, unowned([&](const Result&, const std::string&, const std::string& url) { uploaded = url; }), {});
        FrameLoop::advance(60);
        return uploaded;
    }

    /// Whether it played to its end within the time; nothing while it is still playing.
    std::optional<bool> play(const std::string& url, int milliseconds = 100) {
        // Clears the result of an earlier clip, which would otherwise be taken for this one's.
        finished.reset();
        service->startPlay("", url, unowned([this](const Result& result) { finished = result.ok(); }));
        FrameLoop::advance(milliseconds);
        return finished;
    }

    Ref<DesktopVoiceService> service;
    std::vector<std::string> requests;
    std::string reply = CLIP_ID;
    std::optional<bool> finished;
};

TEST_F(DesktopVoice, ARecordingIsUploadedFetchedOnceAndPlayedForItsLength) {
    EXPECT_EQ(record("mine", 500), CLIP_URL);
    reply = files::readText(path("mine"));
    // 500 ms give 16000 bytes after the 44 of the header, 32 bytes a millisecond. The microphone
    // file has only 4 bytes of sound, so it is repeated 4000 times to fill the time.
    EXPECT_EQ(reply.size(), 44 + 16000);
    EXPECT_TRUE(reply.ends_with("\x01\x02\x03\x04\x01\x02\x03\x04"));

    for (const char* name : {"first", "second"}) {
        service->download(CLIP_URL, path(name), {});
        FrameLoop::advance(60);
    }
    // The clip lasts 500 ms: at 460 it is still playing, and 120 ms later it has ended.
    EXPECT_EQ(play(CLIP_URL, 460), std::nullopt);
    FrameLoop::advance(120);
    EXPECT_EQ(finished, true);
    // Two downloads and a play made a single fetch, so the later ones used the clip already held.
    EXPECT_EQ(requests, (std::vector{"http://voice.test/voice/upload"s, CLIP_URL}));

    play(CLIP_URL);
    EXPECT_TRUE(files::exists(path("first")));
    service->release();
    FrameLoop::advance(1000);
    // Releasing in the middle of a clip drops its handler: none is called even after a second. The
    // recording and both downloaded files go too.
    EXPECT_EQ(finished, std::nullopt);
    EXPECT_FALSE(files::exists(path("mine")) || files::exists(path("first")) || files::exists(path("second")));
}

TEST_F(DesktopVoice, AnUploadFailsWithoutAnIdOrAMicrophone) {
    reply = "<html>";
    EXPECT_EQ(record("a", 200), "");
    reply = CLIP_ID;
    // The service already exists here, so the missing file has to be noticed when recording, not
    // when the service is built.
    files::remove(path("microphone.wav"));
    EXPECT_EQ(record("b", 200), "");
}

TEST_F(DesktopVoice, OnlyItsOwnClipsAreFetchedOrDecoded) {
    reply = TINY_WAV;
    // Near misses of a clip address: another scheme or host, something added after the id, the
    // right host as a mere prefix or before an "@", a path that climbs out, and a path that is no
    // clip. Each must fail without a request.
    for (const std::string& url :
         {""s, "file:///etc/passwd"s, "http://elsewhere.test/voice/clips/" + CLIP_ID, CLIP_URL + "?x=1",
          CLIP_URL + "/..", "http://voice.test.elsewhere.test/voice/clips/" + CLIP_ID,
          "http://voice.test@elsewhere.test/" + CLIP_ID,
          "http://voice.test/voice/clips/../../../../../../../../../logout"s, "http://voice.test/voice/upload"s}) {
        service->download(url, path("clip"), {});
        EXPECT_EQ(play(url), false) << url;
    }
    EXPECT_TRUE(requests.empty());

    // The same reply plays from the proper address, so the failures above were due to the
    // addresses alone.
    EXPECT_EQ(play(CLIP_URL), true);
    // No bytes, bytes before the header, bytes after the samples, and a header without samples.
    // The good clip just played from this address must not stand in for them, and no file may be
    // kept.
    for (const std::string& bytes : {""s, "OggS" + TINY_WAV, TINY_WAV + "xx", TINY_WAV.substr(0, 44)}) {
        reply = bytes;
        service->download(CLIP_URL, path("clip"), {});
        EXPECT_EQ(play(CLIP_URL), false);
    }
    EXPECT_FALSE(files::exists(path("clip")));
}

}  // namespace
}  // namespace jade::test
