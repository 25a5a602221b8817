/*
 * Plays the narration of a situation line by line, with the speakers on alternate sides. `show`
 * serves both the click on the box and the line timer: each call moves the count on, and the first
 * number without a line closes the dialog. A line's text appears at once, but its speaker and name
 * plate slide in only when the model has loaded. Closing and abandoning both lead to
 * `endSituation`, which reports the end a single time.
 */
#include "quests/story/situation_aside_dialog.h"

#include "assets/data/profession.h"
#include "assets/sound/sound_mgr.h"
#include "core/game_config.h"
#include "core/text/text.h"
#include "quests/story/situation_logic.h"
#include "quests/story/situation_utils.h"
#include "scene/camera/image_effects.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/tween/tween.h"
#include "world/hero/player_info.h"

namespace jade {

namespace {

constexpr int LINE_MS = 3000;
/// The NPC table's "scale2" and "y2" are for this window.
constexpr int NPC_COLUMNS = 2;

// By side
constexpr std::array HIDDEN_X{-955.0f, 955.0f};
constexpr std::array NPC_YAW{150.0f, 180.0f};

// By profession - 1
constexpr std::array SITUATION_ROLE_HEIGHT{-35.0f, -24.7f, -22.0f, -35.2f};
// Left and right add up to 360 for each profession, so the two poses mirror each other: the second
// has 150 on the left and 210 on the right.
constexpr std::array SITUATION_MODEL_ROTATION_LEFT{165.0f, 150.0f, 170.0f, 165.0f};
constexpr std::array SITUATION_MODEL_ROTATION_RIGHT{195.0f, 210.0f, 190.0f, 195.0f};

}  // namespace

void SituationAsideDialog::init() {
    DialogBase::init();
    dialogType = DIALOG_TYPE::SHOW_SCENE;
}

void SituationAsideDialog::onUIReady() {
    PointerListener::of(fields->box)->onClick.connect(this, &SituationAsideDialog::show);
    fields->btnEndSituation->onClick.connect(this, &SituationAsideDialog::CloseSituationAsideDialog);
    // The plates' places are taken from the layout now, before `hideSpeakers` moves them off to
    // the sides.
    for (const Side side : {LEFT, RIGHT}) showPos_[side] = fields->modelPos[side]->localPosition();
}

void SituationAsideDialog::onOpened() {
    GameMain::blurEffect->setEnabled(false);
    hideSpeakers();
}

int SituationAsideDialog::situationId() const {
    return tryParseNumber(data.toString()).value_or(0);
}

void SituationAsideDialog::show() {
    const Ref<Row> situation = SituationUtils::GetSituationById(situationId());
    const std::optional<SituationLine> line = SituationUtils::lineOf(situation, SituationUtils::STORY, ++count_);
    if (!line) return CloseSituationAsideDialog();

    // Set before the speaker is loaded, as `poseOf` and `onModelLoaded` both go by it.
    side_ = count_ % 2 == 1 ? LEFT : RIGHT;
    hideSpeakers();
    if (!line->sound.empty()) SoundMgr::instance->Play(line->sound);
    fields->txtName[side_]->setText(SpeakerModel::nameOf(line->speaker));
    fields->txtTalk->setText(line->text);
    fields->tweenAlphaTalk->restart();
    // A click starts the wait afresh, so the line it brings up also gets its full 3 s.
    lineTimer_.setTimeout({this, &SituationAsideDialog::show}, LINE_MS);
    speaker_->load(line->speaker, poseOf(line->speaker), {this, &SituationAsideDialog::onModelLoaded});
}

void SituationAsideDialog::hideSpeakers() {
    for (const Side side : {LEFT, RIGHT}) {
        const Ref<Node>& plate = fields->modelPos[side];
        // A slide still running from the line before would carry the plate back into view.
        Tween::stopAll(plate);
        plate->setActive(false);
        plate->setLocalPosition({HIDDEN_X[side], showPos_[side].y, showPos_[side].z});
    }
}

SpeakerModel::Pose SituationAsideDialog::poseOf(uint32_t speaker) const {
    // Speaker 0 is the player's own hero, posed by profession; any other number is an NPC.
    if (speaker != 0) return SpeakerModel::poseOfNPC(speaker, NPC_COLUMNS, NPC_YAW[side_]);
    // Must be 1 to 4, since `at` throws for anything else. The heights are in hundredths: -35
    // becomes -0.35.
    const uint32_t profession = GameMain::playerInfo->profession;
    return {.scale = Profession::SITUATION_MODEL_SCALE(profession) / GameConfig::REAL_UI_ACTOR_SCALE,
            .height = SITUATION_ROLE_HEIGHT.at(profession - 1) / 100,
            .yaw = (side_ == LEFT ? SITUATION_MODEL_ROTATION_LEFT : SITUATION_MODEL_ROTATION_RIGHT).at(profession - 1)};
}

void SituationAsideDialog::onModelLoaded() {
    speaker_->slideIn(fields->modelPosHide[side_]->position(), fields->modelPosShow[side_]->position());
    fields->modelPos[side_]->setActive(true);
    Tween::move(fields->modelPos[side_], showPos_[side_], SpeakerModel::SLIDE_SECONDS);
}

void SituationAsideDialog::CloseSituationAsideDialog() {
    // Set before `closeAll`, so that the `Close` which follows goes on to the base class and
    // doesn't come back here.
    isNormalClose_ = true;
    closeAll();
}

void SituationAsideDialog::Close() {
    if (isOpened && !isNormalClose_) return CloseSituationAsideDialog();
    // Disposed first, so that a situation which follows at once gets a window of its own.
    DialogBase::Close();
    Dispose();
    endSituation();
}

void SituationAsideDialog::onAbandoned() {
    DialogBase::onAbandoned();
    endSituation();
}

void SituationAsideDialog::endSituation() {
    // Closing and abandoning may both happen to one dialog, but `StoryEnd` must hear of the
    // situation once.
    if (!std::exchange(hasEnded_, true)) SituationLogic::instance->StoryEnd(situationId());
}

void SituationAsideDialog::onDisposed() {
    speaker_->release();
}

}  // namespace jade
