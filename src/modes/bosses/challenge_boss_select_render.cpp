/*
 * Keeps a pool of boss-list cells and draws one boss in each. Request hands out a cell with live
 * widgets and a click listener; the caller then sets the public fields and calls Update, which
 * loads the head textures, picks the living or dead look and writes the time text. Reset clears
 * the data and textures and parks the widgets under the pool's node, so the next user must set
 * everything anew. Dispose is final: it destroys the widgets, after which Update must not be
 * called.
 */
#include "modes/bosses/challenge_boss_select_render.h"

#include "assets/data/my_json.h"
#include "assets/ui_atlas_utils.h"
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/pool/object_pool.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "modes/bosses/challenge_boss_strings.h"
#include "ui/controls/pools_ui.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"
#include "world/actors/monster_utils.h"

namespace jade {
namespace {

// Size handed to the pool; when it reports FULL, the returned cell is not cached and Release logs
// it.
constexpr int POOL_SIZE = 100;
constexpr int HEAD_SIZE = 124;
constexpr auto HEAD_BG = "monster_icon_bg";
// Bracketed hex digits set the colour and [-] ends it. showAlive puts the name or level in {0}:
// orange and pale blue for a living boss, one grey for a dead one.
constexpr auto ALIVE_NAME = "[ff9600]{0}[-]", ALIVE_LEVEL = "[bdd6ea]Lv： {0}[-]";
constexpr auto DEAD_NAME = "[929196]{0}[-]", DEAD_LEVEL = "[929196]Lv： {0}[-]";

ObjectPool<ChallengeBossSelectRender> pool(POOL_SIZE);

}  // namespace

Ref<ChallengeBossSelectRender> ChallengeBossSelectRender::Request(const Ref<CoreUI>& owner) {
    const Ref<ChallengeBossSelectRender> render = pool.request();
    // A cell released late has lost its widgets with the panel that they were in.
    if (!render->displayObject_ || render->displayObject_->isDestroyed()) render->InitDisplayObject();
    PointerListener::of(render->displayObject_)
        ->onClick.connect(render.get(), &ChallengeBossSelectRender::onBossSelectRenderClick);
    // Needed on every request, because Reset takes the atlases from the sprites.
    render->ResetAtlas(owner);
    render->displayObject_->setActive(true);
    return render;
}

void ChallengeBossSelectRender::Release(const Ref<ChallengeBossSelectRender>& render) {
    if (!render) return;
    const PoolPushRet result = pool.release(render);
    if (result == PoolPushRet::STATUS_ERROR) logError("ChallengeBossSelectRender对象池归还错误！");
    if (result == PoolPushRet::FULL) logError("ChallengeBossSelectRender对象池已满，未缓存");
}

std::string ChallengeBossSelectRender::EffectCount() {
    return pool.EffectCount();
}

// The bindings belong to this clone, so both are replaced together. The background's size is set
// here alone, since Reset clears textures but not sizes.
void ChallengeBossSelectRender::InitDisplayObject() {
    displayObject_ = PoolsUI::Instance->CloneGoClgBossSelect();
    fields_ = bindFields<ChallengeBossSelectRenderFields>(displayObject_);
    fields_->headIconBg->setSize({HEAD_SIZE, HEAD_SIZE});
}

// With no lender, or one without atlases, the sprites stay as they are, which after a Reset means
// without an atlas.
void ChallengeBossSelectRender::ResetAtlas(const Ref<CoreUI>& owner) {
    const Ref<CoreUI> lender = owner ? owner : UIMgr::GetDialog(GameFunID::CHALLENGE_BOSS_BASE).as<CoreUI>();
    if (!lender || lender->atlasDictionary.empty()) return;
    const AtlasMap& own = lender->atlasDictionary;
    for (const Ref<Sprite>& sprite : sprites()) {
        if (sprite) UIAtlasUtils::bindSprite(*sprite, own);
    }
}

std::vector<Ref<Sprite>> ChallengeBossSelectRender::sprites() const {
    return {fields_->objBlueBg->get<Sprite>(), fields_->objGrayBg->get<Sprite>(), fields_->imgBGA, fields_->imgBGB,
            fields_->objImgSelect->get<Sprite>()};
}

void ChallengeBossSelectRender::Update() {
    myTextureBossHeadBg_.load(HEAD_BG, TEXTURE_TYPE::MONSTER_ICON,
                              {this, [this](const Ref<Texture>& texture) {
                                   if (texture) fields_->headIconBg->setMainTexture(texture);
                               }});
    fields_->objImgSelect->setActive(isSelect);
    fields_->objDouble->setActive(isDouble);
    setHeadIcon();
    showAlive(isAlive);
    RefreshLeftTime();
}

void ChallengeBossSelectRender::setHeadIcon() {
    // The same monster keeps its loaded head; while the texture is still missing, the load is
    // issued again.
    if (headType_ == monsterType && myTextureBossHead_.texture()) return;
    headType_ = monsterType;
    // Hidden until the new texture is in, so the former boss's head does not show beside the new
    // name. A monster without a data row, or a load that yields no texture, leaves it hidden.
    fields_->headIcon->node()->setActive(false);
    const Ref<Row> row = MonsterUtils::getMonsterData(monsterType);
    if (!row) return;
    myTextureBossHead_.load(MyJson::GetString(row, "icon"), TEXTURE_TYPE::MONSTER_ICON,
                            {this, [this](const Ref<Texture>& texture) {
                                 if (!texture) return;
                                 fields_->headIcon->setMainTexture(texture);
                                 fields_->headIcon->node()->setActive(true);
                             }});
}

void ChallengeBossSelectRender::showAlive(bool alive) {
    fields_->objBlueBg->setActive(alive);
    fields_->objGrayBg->setActive(!alive);
    fields_->headIconBg->setGray(!alive);
    fields_->headIcon->setGray(!alive);
    fields_->txtBossName->setText(formatText(alive ? ALIVE_NAME : DEAD_NAME, monsterName));
    fields_->txtBossLevel->setText(formatText(alive ? ALIVE_LEVEL : DEAD_LEVEL, monsterLevel));
}

// A living boss also gets its colours here, so a count-down that sets isAlive needs no full
// Update. Turning grey again does need one, as the branches for a dead boss write only the text.
// After Dispose the call does nothing.
void ChallengeBossSelectRender::RefreshLeftTime() {
    if (!fields_) return;
    using ChallengeBossStrings::CHALLENGEBOSS_STRINGS;
    const auto countDown = [](double ms) {
        return formatText(CHALLENGEBOSS_STRINGS[1], TimeUtils::TimeMSToString(static_cast<int64_t>(ms)));
    };
    if (isAlive) {
        showAlive(true);
        return fields_->txtRefreshTime->setText(CHALLENGEBOSS_STRINGS[0]);
    }
    if (timeType == TIME_TYPE_MS) {
        // leftTime is a double, so the division keeps fractions: 1500 ms gives 1.5 and shows the
        // count-down, while 1000 ms gives 1 and already shows the waiting text.
        return fields_->txtRefreshTime->setText(leftTime / 1000 > 1 ? countDown(leftTime) : CHALLENGEBOSS_STRINGS[2]);
    }
    if (timeType == TIME_TYPE_SEC) {
        // The formatter takes milliseconds, so 90 seconds are passed as 90000.
        fields_->txtRefreshTime->setText(leftTime > 0 ? countDown(leftTime * 1000) : CHALLENGEBOSS_STRINGS[0]);
    }
}

void ChallengeBossSelectRender::RefreshIsSelect(bool select) {
    isSelect = select;
    if (fields_) fields_->objImgSelect->setActive(select);
}

void ChallengeBossSelectRender::SetParent(const Ref<Node>& parent) {
    if (!displayObject_) return;
    displayObject_->setParent(parent);
    // Its widgets join the panel that they are now in.
    if (displayObject_->activeSelf()) {
        // Only an active cell is switched off and on, so the move never turns on a hidden one.
        displayObject_->setActive(false);
        displayObject_->setActive(true);
    }
}

void ChallengeBossSelectRender::SetPosition(float x, float y) {
    if (!displayObject_) return;
    const Vec3 at = displayObject_->localPosition();
    displayObject_->setLocalPosition({x, y, at.z});
}

void ChallengeBossSelectRender::SetScale(float scale) {
    if (displayObject_) displayObject_->setLocalScale({scale, scale, scale});
}

void ChallengeBossSelectRender::onBossSelectRenderClick() {
    // The handler is read at the click, so a tab may set it after Request; without one the click
    // does nothing.
    if (onBossSelectHandler) onBossSelectHandler(index);
}

void ChallengeBossSelectRender::Reset() {
    myTextureBossHeadBg_.clear();
    myTextureBossHead_.clear();
    // With the texture slot cleared too, the next setHeadIcon loads afresh, even for the same
    // monster.
    headType_ = 0;
    index = 0;
    onBossSelectHandler = {};
    monsterType = monsterLevel = 0;
    monsterName.clear();
    timeType = TIME_TYPE_MS;
    leftTime = 0;
    isAlive = isSelect = isDouble = false;
    if (!displayObject_ || displayObject_->isDestroyed()) return;
    fields_->headIconBg->setMainTexture(nullptr);
    fields_->headIcon->setMainTexture(nullptr);
    // Cuts the link to the list just left, so the idle cell does not go on referring to its scroll
    // view.
    if (const Ref<DragScroll> drag = displayObject_->get<DragScroll>()) drag->scrollView = nullptr;
    displayObject_->setParent(PoolsUI::Instance->traClgBossSelectPool);
    // Comes after the move, because local values count from the new parent.
    displayObject_->resetLocalTransform();
    displayObject_->setActive(false);
    for (const Ref<Sprite>& sprite : sprites()) {
        if (sprite) sprite->setAtlas(nullptr);
    }
}

void ChallengeBossSelectRender::Dispose() {
    // Runs first, while there are still widgets to unlink.
    Reset();
    if (displayObject_) displayObject_->destroy();
    displayObject_.reset();
    fields_.reset();
    retire();
}

}  // namespace jade
