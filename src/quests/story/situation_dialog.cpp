/*
 * Shows the talk of a situation in a window at the left edge, with a new line every 4.5 s until
 * none is left, and gives way to other dialogs. `delaySetPosition` notes the resting place before
 * the first line, because each line slides the window in towards it. `show` hides the window while
 * the speaker loads, and `onModelLoaded` brings both in together.
 */
#include "quests/story/situation_dialog.h"

#include "assets/sound/sound_mgr.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/game_config.h"
#include "core/text/text.h"
#include "quests/story/situation_utils.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/tween/tween.h"

namespace jade {

namespace {

constexpr int LINE_MS = 4500;
/// The NPC table's "scale3" and "y3" are for this window.
constexpr int NPC_COLUMNS = 3;
constexpr float YAW = 150;
constexpr SpeakerModel::Pose HERO_POSE{.scale = 0.8f, .yaw = YAW};
constexpr Vec2 FROM_LEFT_EDGE{0, 2};
constexpr float SLIDE_PIXELS = 680;

}  // namespace

void SituationDialog::CloseSituationDialog() {
    DialogUtils::ClosePanel(GameFunID::SITUATION_TALK);
}

void SituationDialog::init() {
    HudPanel::init();
    disposesOnClose = true;
}

void SituationDialog::onOpened() {
    listenWhileOpen(CommonEvent::DIALOG_ONE_OPENED, [this] { Close(); });
}

void SituationDialog::delaySetPosition() {
    // The listener hears only of dialogs that open from now on; one that is open already is caught
    // here.
    if (UIMgr::HasDialogOpened()) return Close();
    placeAt(Pivot::Left, FROM_LEFT_EDGE);
    showPos_ = displayObject->localPosition();
    show();
}

void SituationDialog::show() {
    const Ref<Row> situation = SituationUtils::GetSituationById(tryParseNumber(data.toString()).value_or(0));
    const std::optional<SituationLine> line = SituationUtils::lineOf(situation, SituationUtils::TALK, ++count_);
    if (!line) return Close();

    displayObject->setActive(false);
    fields->txtTalk->setText(line->text);
    if (!line->sound.empty()) SoundMgr::instance->Play(line->sound);
    // The time runs from the request, not from the model's arrival, so a slow load shortens the
    // time the line is seen.
    after(LINE_MS, &SituationDialog::show);
    speaker_->load(line->speaker,
                   line->speaker == 0 ? HERO_POSE : SpeakerModel::poseOfNPC(line->speaker, NPC_COLUMNS, YAW),
                   {this, &SituationDialog::onModelLoaded});
}

void SituationDialog::onModelLoaded() {
    Tween::stopAll(displayObject);
    // The window goes to its resting place for a moment, just to read where the model will end up.
    // It is then moved left, and the same node gives the model's starting point.
    displayObject->setLocalPosition(showPos_);
    const Vec3 showModelPos = fields->modelPos->position();
    displayObject->setLocalPosition(showPos_ - Vec3(SLIDE_PIXELS / GameConfig::REAL_UI_SCALE, 0, 0));
    displayObject->setActive(true);
    speaker_->slideIn(fields->modelPos->position(), showModelPos);
    Tween::move(displayObject, showPos_, SpeakerModel::SLIDE_SECONDS);
}

void SituationDialog::onClosed() {
    speaker_->release();
}

}  // namespace jade
