/*
 * Shows a chapter's banner while the hero stands still, then sets the story going again. Opening
 * stops the fight, the task run and the hero's steps, and asks for two textures. Chapters after
 * the second play at once; the others wait for the textures and for the loading screen to be gone.
 * From `PLayTweenStart` the times are fixed: the title dims at 1.3 s, the story resumes at 2.5 s
 * and the banner closes at 3.3 s.
 */
#include "quests/story/chapter_task_start_dialog.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "combat/auto/auto_fight_logic.h"
#include "core/text/text.h"
#include "hud/notices/notice_support.h"
#include "quests/story/special_expression_logic.h"
#include "quests/tasks/auto_task.h"
#include "quests/tasks/task_logic.h"
#include "quests/tasks/task_utils.h"
#include "scene/camera/image_effects.h"
#include "scene/effects/effect.h"
#include "startup/loading/load_scene_panel.h"
#include "world/actors/role_player.h"
#include "world/map/map_logic.h"

namespace jade {

namespace {

/// Below "uitexture/".
constexpr auto TEXTURE_ROOT_PATH = "chapterTask/{0}";
constexpr auto TEXTURE_BG_CIRCLE = "zj_bg2";
constexpr int TEXTURE_COUNT = 2;
constexpr auto EFFECT_RID = "fx_chengjiudacheng";

// From the start of the play
constexpr int FADE_AT_MS = 1300;
// This is 800 ms before the close, so the story is already moving while the banner fades.
constexpr int RESUME_AT_MS = 2500;
constexpr int CLOSE_AT_MS = 3300;

constexpr float TITLE_DIM_ALPHA = 0.8f;
constexpr float TITLE_DIM_SECONDS = 0.5f;

/// `taskID` is the task whose run the banner stopped, 0 for none.
void resumeStory(int chapter, uint64_t taskID) {
    if (chapter == ChapterTaskStartDialog::FIRST_CHAPTER) return SpecialExpressionLogic::instance->AutoTaskAppear();
    TaskLogic& tasks = *TaskLogic::instance;
    // A run that has begun since the banner opened is left alone.
    if (tasks.getAutoTask()->isProcessing()) return;
    // A run flown out of the first map lost its way at the banner; the search below would take up the main task alone.
    const bool isLeftToDo = tasks.trackTasks.contains(taskID) || tasks.acceptableTasks.contains(taskID);
    // Only a task other than the main one is restarted by its id, and only if it is still tracked
    // or acceptable. The rest goes through the general search.
    if (isLeftToDo && !TaskUtils::isMain(TaskUtils::GetTaskData(taskID))) return tasks.StartAutoTask(taskID, "1");
    tasks.AutoFindTaskToDo();
}

}  // namespace

void ChapterTaskStartDialog::init() {
    DialogBase::init();
    dialogType = DIALOG_TYPE::SHOW_SCENE;
    parentLayer = GAME_UILAYER::GameMessageUI;
    isNeedAtlas = disposesOnClose = survivesOtherDialogs = true;
}

// The parent node passed in is ignored: the banner hangs under the message layer, which `Close`
// switches on again.
void ChapterTaskStartDialog::Init(int id, const Ref<Node>&, const Ref<CoreUI>& parentUI) {
    DialogBase::Init(id, GameMain::GameMessageUI, parentUI);
}

void ChapterTaskStartDialog::onOpened() {
    displayObject->setActive(false);
    chapterId_ = tryParseNumber(data.toString()).value_or(0);
    AutoFightLogic::StopIfFighting();
    const Ref<AutoTask>& run = TaskLogic::instance->getAutoTask();
    // Read before `StopAutoTask`, since afterwards the run can't be relied on to tell which task
    // it was carrying out.
    stoppedTaskID_ = run->isProcessing() ? run->execTaskID() : 0;
    TaskLogic::instance->StopAutoTask();
    if (GameMain::player) GameMain::player->stopMoving(true, true);
    GameMain::blurEffect->setEnabled(false);

    const Ref<Row> chapter = TaskUtils::GetChapterShowData(chapterId_);
    const std::string title = MyJson::GetString(chapter, "title");
    fields->imgChapter->setSpriteName(MyJson::GetString(chapter, "res"));
    // Puts the title at the start of its fade, so that it doesn't show at full strength before the
    // play.
    fields->tweenAlphaTitle->setFactor(0);
    const Action count{this, &ChapterTaskStartDialog::onTextureLoaded};
    showTexture(*fields->bgCircle, formatText(TEXTURE_ROOT_PATH, TEXTURE_BG_CIRCLE), TEXTURE_TYPE::NORMAL, count);
    // A chapter with no title texture counts it as loaded straight away. The count would otherwise
    // stop at 1, and a banner that waits for 2 wouldn't start.
    title.empty()
        ? count()
        : showTexture(*fields->textureTitle, formatText(TEXTURE_ROOT_PATH, title), TEXTURE_TYPE::NORMAL, count);
    // These chapters don't wait for their textures. When the second one arrives later, the call
    // from `onTextureLoaded` finds the banner playing and does nothing.
    if (chapterId_ > SECOND_CHAPTER) PLayTweenStart();
}

void ChapterTaskStartDialog::delaySetPosition() {
    displayObject->setActive(isPlaying_);
}

bool ChapterTaskStartDialog::isTextureLoaded() const {
    return loadedTextureCount_ >= TEXTURE_COUNT;
}

void ChapterTaskStartDialog::onTextureLoaded() {
    if (++loadedTextureCount_ != TEXTURE_COUNT) return;
    // Here the loading screen is waiting for the banner's textures, so it is told to close and the
    // play is not started from this method.
    if (MapLogic::instance->isWaitCloseLoadPanel) return MapLogic::instance->CloseLoadScenePanel();
    // The loading screen has given up waiting, and the main screen stays away until the banner has played.
    if (!MapLogic::instance->isChangingMap && !LoadScenePanel::Instance->isOpened()) PLayTweenStart();
}

void ChapterTaskStartDialog::PLayTweenStart() {
    // The play can be asked for from several places; the first call wins, so the effect and the
    // timers are set up once.
    if (std::exchange(isPlaying_, true)) return;
    displayObject->setActive(true);
    effect_ = playEffectOver(fields->effectPos, EFFECT_RID);
    fields->tweenWidthBg->restart();
    fields->tweenAlphaTitle->restart();
    after(FADE_AT_MS, &ChapterTaskStartDialog::fadeOut);
    after(CLOSE_AT_MS, &ChapterTaskStartDialog::Close);
    // The story goes on even if the banner is closed early, but not for the next character.
    GameMain::timerMgr->setTimeout(
        {TaskLogic::instance.get(), [chapter = chapterId_, task = stoppedTaskID_] { resumeStory(chapter, task); }},
        RESUME_AT_MS);
}

void ChapterTaskStartDialog::fadeOut() {
    // The tween that brought the title in is used again with a new range, from 1 down to 0.8 in
    // half a second, while the whole panel runs a fade of its own.
    AlphaTween& title = *fields->tweenAlphaTitle;
    title.from = 1;
    title.to = TITLE_DIM_ALPHA;
    title.delay = 0;
    title.duration = TITLE_DIM_SECONDS;
    title.restart();
    fields->tweenAlphaDisplayObject->restart();
}

void ChapterTaskStartDialog::Close() {
    // The first call on an open banner takes the path below, which also announces the chapter. If
    // `back` leads here again, the flag is already set and the call goes to the base class.
    if (!isOpened || std::exchange(isNormalClose_, true)) return DialogBase::Close();
    GameMain::GameMessageUI->setActive(true);
    back();
    GameMain::evtMgr->dispatch(ChapterEvent::CHAPTER_TASK_COMPLETED, chapterId_);
}

void ChapterTaskStartDialog::onClosed() {
    Effect::Release(effect_);
}

}  // namespace jade
