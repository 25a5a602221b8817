/*
 * Drives voice chat from the press of the button to the sent line, and from a received line to
 * playback, with a fake service the tests operate by hand. The fake stores the handlers of a
 * stopped recording, and a test calls them in the order and at the moment it wants to check. Sent
 * lines are then read with takeSaid and the notices to the player with messages->take. Several
 * tests leave two recordings unanswered at once, so a result has to find its own recording.
 */
#include "assets/sound/sound_mgr.h"
#include "chat_fixture.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "hud/settings/system_set_logic.h"
#include "services/voice_service.h"

namespace jade::test {
namespace {

/// Leaves it to the test when each result arrives.
struct FakeVoice final : VoiceService {
    struct Stopped {
        StopHandler onStop;
        UploadHandler onUpload;
        SpeechHandler onSpeech;
    };

    Result init(const std::string&) override { return {}; }
    void login(const Login&, const LoginHandler&) override {}
    void logout() override {}
    void release() override {}
    void setMaxRecordSeconds(int) override {}
    void startRecord(const std::string&, const std::string&) override {}
    // Appends and never answers by itself, so stopped.size() also counts how often the chat has
    // stopped a recording.
    void stopRecord(const StopHandler& onStop, const UploadHandler& onUpload, const SpeechHandler& onSpeech) override {
        stopped.push_back({onStop, onUpload, onSpeech});
    }
    void upload(const std::string&, const std::string&, const UploadHandler&) override {}
    void download(const std::string&, const std::string&, const DownloadHandler&) override {}
    void startPlay(const std::string&, const std::string& url, const PlayHandler& handler) override {
        playing = url;
        onFinish = handler;
    }
    void stopPlay() override { playing.clear(); }
    // Clears playing before the handler runs, because the handler may start the next voice at
    // once. Clearing afterwards would wipe the url it had just set: after "a" ends, the queue test
    // expects "b" here, not "".
    void finish() {
        playing.clear();
        onFinish({});
    }

    std::vector<Stopped> stopped;
    std::string playing;
    PlayHandler onFinish;
};

class Voice : public ChatTest {
protected:
    Voice() { VoiceService::instance = service; }

    /// Presses and releases, and has the service report the length.
    FakeVoice::Stopped record(int milliseconds, int channel = 2000, bool isCancelled = false) {
        chat().StartRecord(channel, channel == 2004 ? "山鬼" : "");
        chat().StopRecord();
        // The release comes before the length is reported, so the chat has to remember it until
        // the results are in.
        if (!isCancelled) chat().SendRecord();
        // StopRecord must have reached the service by now, since back() on an empty vector is
        // undefined. The caller gets a copy, which stays usable when later recordings make the
        // vector grow.
        service->stopped.back().onStop(milliseconds, "", "1");
        return service->stopped.back();
    }
    static void succeed(const FakeVoice::Stopped& results, const std::string& url) {
        results.onSpeech({}, url, "");
        results.onUpload({}, "1", url);
    }

    const Ref<FakeVoice> service = make<FakeVoice>();
};

TEST_F(Voice, TheLastOfReleaseUploadAndWordsSends) {
    // Lengths round up to whole seconds: 2001 ms is sent as 3, and 100 ms below as 1.
    auto results = record(2001);
    results.onUpload({}, "1", "u1");
    EXPECT_EQ(takeSaid(), Lines{});
    // Thirty characters go in and twenty-eight come out, the limit on the words of a voice.
    results.onSpeech({}, "u1", "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十");
    EXPECT_EQ(takeSaid(), Lines{"2000/0:voice_message[3][u1]一二三四五六七八九十一二三四五六七八九十一二三四五六七八"});

    wait(3100);
    results = record(100);
    // These words belong to a url that is not the uploaded one, so the line goes out without them.
    results.onSpeech({}, "another", "words");
    results.onUpload({}, "1", "u2");
    EXPECT_EQ(takeSaid(), Lines{"2000/0:voice_message[1][u2]"});

    wait(3100);
    results = record(1000);
    results.onUpload({}, "1", "u3");
    // Words that do not come hold the line back for more than 3900 ms but no more than 4100, so
    // "late" finds nothing left to join.
    wait(3900);
    EXPECT_EQ(takeSaid(), Lines{});
    wait(200);
    results.onSpeech({}, "u3", "late");
    EXPECT_EQ(takeSaid(), Lines{"2000/0:voice_message[1][u3]"});
}

TEST_F(Voice, ShortAndFailedRecordingsAreNotSent) {
    // 99 ms is one short of the 100 that was sent above. The failed upload adds no second notice,
    // even after five seconds.
    record(99).onUpload({1, "down"}, "1", "");
    wait(5000);
    EXPECT_EQ(messages->take(), Lines{"录音时间太短！"});
    record(500).onUpload({1, "down"}, "1", "");
    EXPECT_EQ(messages->take(), Lines{"语音发送失败！"});

    const auto results = record(500);
    // The reset drops the recording that still waits, so results arriving after it send nothing.
    chat().ResetLoginState();
    succeed(results, "u1");
    EXPECT_EQ(takeSaid(), Lines{});
}

TEST_F(Voice, AReleaseSendsOnlyWhatItsOwnPressRecorded) {
    GameMain::playerInfo->name = "青莲PM";  // whom no cool-down of a channel would stop
    for (const bool isCancelled : {true, false}) {
        succeed(record(1000, 2000, isCancelled), "u1");
        EXPECT_EQ(takeSaid().size(), isCancelled ? 0 : 1);
        // A press 1900 ms after the last one is refused, whether that one was cancelled or sent,
        // and its release must not send the old recording again. The refused press does not
        // restart the wait: 200 ms later the next recording is accepted.
        wait(1900);
        chat().StartRecord(2000);
        chat().StopRecord();
        chat().SendRecord();
        EXPECT_EQ(messages->take(), Lines{"请不要频繁使用语音发言"});
        EXPECT_EQ(takeSaid(), Lines{});
        wait(200);
    }
    succeed(record(1000), "u2");
    chat().SendRecord();
    EXPECT_EQ(takeSaid(), Lines{"2000/0:voice_message[1][u2]"});
}

TEST_F(Voice, ARecordingKeepsItsChannel) {
    Lines whispers;
    ChatLogic::privateVoice.connect(
        unowned([&](const std::string& name, const std::string& text) { whispers.push_back(name + ":" + text); }));
    const auto first = record(1000, 2004);
    chat().SendMessage(2000, "meanwhile");
    const auto second = record(2000, 2001);
    wait(3100);
    // By now a line was typed on 2000 and a second recording made on 2001, yet the first still
    // goes to the name it was pressed for.
    succeed(first, "secret");
    succeed(second, "u2");
    EXPECT_EQ(whispers, Lines{"山鬼:voice_message[1][secret]"});
    EXPECT_EQ(takeSaid(), (Lines{"2000/0:meanwhile", "2001/0:voice_message[2][u2]"}));
}

TEST_F(Voice, TheButtonCancelsWhenLeftAndStopsAfterTenSeconds) {
    openChat();
    const Vec2 button = screenPointOf(find("inputRow/btnVoice"));
    pressAt(button);
    settle();
    EXPECT_FALSE(SoundMgr::instance->isPlaySound());
    dragBy({0, 200});
    EXPECT_TRUE(shows("cancelRecordTips"));
    release();
    service->stopped.at(0).onStop(500, "", "1");
    succeed(service->stopped.at(0), "u1");
    EXPECT_TRUE(SoundMgr::instance->isPlaySound());

    wait(2100);
    pressAt(button);
    dragBy({0, 200});
    dragBy({0, -200});
    EXPECT_TRUE(shows("voiceRecordingTips"));
    // Held for 9 seconds, the second recording still runs; one second more stops it with the
    // finger down. Without that stop, at(1) below would throw.
    wait(9000);
    EXPECT_EQ(service->stopped.size(), 1);
    wait(1000);
    service->stopped.at(1).onStop(10000, "", "2");
    succeed(service->stopped.at(1), "u2");
    // Two recordings are silent here for different reasons: the first was cancelled although its
    // upload succeeded, and the second has all its results but waits for the finger to lift.
    EXPECT_EQ(takeSaid(), Lines{});
    release();
    EXPECT_EQ(takeSaid(), Lines{"2000/0:voice_message[10][u2]"});
    EXPECT_FALSE(shows("VoiceRecordStatePanel"));
}

TEST_F(Voice, VoicesPlayInTurnAsTheSettingsAllowUntilOneIsTapped) {
    SystemSetLogic::instance->isAutoPlayChannelVoice0 = true;
    Device::setReachability(Reachability::MobileData);
    // Neither of the first two voices plays by itself: this one comes over mobile data, and the
    // next on a channel other than the one switched on above.
    receive("voice_message[12][mobile]你好");
    Device::setReachability(Reachability::LocalNetwork);
    receive("voice_message[1][camp]", 2001);
    EXPECT_EQ(service->playing, "");
    for (const std::string url : {"a", "b", "c"}) receive("voice_message[1][" + url + "]");
    EXPECT_EQ(service->playing, "a");
    service->finish();
    EXPECT_EQ(service->playing, "b");

    openChat();
    EXPECT_EQ(textsIn("00_2000/contentVoice"), (Lines{"12s", "你好"}));
    const auto tapRow = [&](const std::string& row) {
        tap(row + "_2000/btnPlayVoice");
        return service->playing;
    };
    EXPECT_EQ(tapRow("00"), "mobile");
    // A tap on the voice that is playing stops it, and a further tap starts it again.
    EXPECT_EQ(tapRow("00"), "");
    EXPECT_EQ(tapRow("00"), "mobile");
    EXPECT_EQ(tapRow("01"), "a");
    EXPECT_EQ(tapRow("00"), "mobile");
    service->finish();
    // The tap has ended the automatic queue: "c" was still waiting, and does not follow.
    EXPECT_EQ(service->playing, "");
    EXPECT_EQ(tapRow("00"), "mobile");
}

// The first press of a session waits for the panel to load: a finger that slid off meanwhile found the panel telling
// it to slide off, while a release there cancelled.
TEST_F(Voice, APanelThatOpensAfterTheFingerSlidOffShowsTheCancelTip) {
    openChat();
    // The press and the slide come in one frame, before the panel's layout has come.
    const Vec2 button = screenPointOf(find("inputRow/btnVoice"));
    Input::postPointerDown(button);
    Input::postPointerMove(button + Vec2(0, 200));
    settle();
    ASSERT_TRUE(shows("VoiceRecordStatePanel"));
    EXPECT_TRUE(shows("cancelRecordTips"));
    EXPECT_FALSE(shows("voiceRecordingTips"));
    release();
    EXPECT_EQ(service->stopped.size(), 1);
}

}  // namespace
}  // namespace jade::test
