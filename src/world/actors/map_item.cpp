/*
 * Runs items on the ground: the drop, its sound, the name plate and the time for which only the
 * owners may pick them up. Loading goes through the effect manager, and ready then starts the drop
 * and the sound. The name and its plate may be set before that, but the plate stays hidden until
 * the item is ready. Gather items share only the loading and depend on their task for being shown.
 */
#include "world/actors/map_item.h"

#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "assets/sound/sound_mgr.h"
#include "core/game_main.h"
#include "core/pool/object_pool.h"
#include "scene/effects/effect_mgr.h"
#include "widgets/tween/tween.h"
#include "world/actors/plates/name_panel.h"

namespace jade {
namespace {

constexpr int COUNTDOWN_STEP_MS = 300;
constexpr int SECOND_MS = 1000;
constexpr int NAME_HEIGHT = 80;
constexpr float BOUNCE_HEIGHT = 1;
constexpr float BOUNCE_LEG_SECONDS = 0.25f;

ObjectPool<MapItem> pools(100);

}  // namespace

Ref<MapItem> MapItem::Request() {
    return pools.request();
}

void MapItem::Release(const Ref<MapItem>& item) {
    pools.release(item);
}

std::string MapItem::EffectCount() {
    return pools.EffectCount();
}

// Rounds up, so 1200 ms read as 2 seconds, and 0 appears only when the time is really over.
int MapItem::remain() const {
    return static_cast<int>((remainMs_ + SECOND_MS - 1) / SECOND_MS);
}

// Negative values count as 0. The countdown goes in steps of 300 ms and stops at 0: one second
// runs 1000, 700, 400, 100, 0, and so ends at the fourth tick.
void MapItem::setRemain(int seconds) {
    remainMs_ = int64_t{std::max(seconds, 0)} * SECOND_MS;
    const auto countDown = [this](TimerTask& task) {
        remainMs_ = std::max<int64_t>(remainMs_ - task.interval, 0);
        if (remainMs_ == 0) remainTimer_.clear();
    };
    remainTimer_.setInterval({this, countDown}, COUNTDOWN_STEP_MS);
}

// When the time is up, or was never set, the item is free to all. Before that, an empty list
// leaves it to the hero only if it has no owner; otherwise the list decides, where hero 42 is
// looked up as "42".
bool MapItem::IsSelfItem() const {
    const uint64_t hero = GameMain::heroId();
    if (ownerID == hero || remainMs_ == 0) return true;
    if (ownerIDs.empty()) return ownerID == 0;
    return std::find(ownerIDs.begin(), ownerIDs.end(), std::to_string(hero)) != ownerIDs.end();
}

void MapItem::load() {
    EffectMgr::instance->Load(*this);
}

void MapItem::unLoad() {
    EffectMgr::instance->UnLoad(*this);
}

void MapItem::ready() {
    // A plate made before loading was left inactive, and is shown from here.
    if (namePanel_) {
        namePanel_->setTargetTransform(root);
        namePanel_->setActive(true);
    }
    dropIn();
    playSound();
}

void MapItem::dropIn() {
    const Vec3 ground(position().x, 0, position().z);
    const auto leg = [this](Vec3 to) {
        return Tween::vector({this, &Entity::position}, {this, &Entity::setPosition}, to, BOUNCE_LEG_SECONDS)
            ->ease(Ease::Linear);
    };
    Tween::stop(drop_);
    // Up by BOUNCE_HEIGHT and back down to height 0, a quarter of a second each. CanDirectPick
    // refuses while drop_ is set.
    drop_ = make<TweenSequence>()->append(leg(ground + Vec3(0, BOUNCE_HEIGHT, 0)))->append(leg(ground));
}

void MapItem::playSound() {
    const Ref<Row> data = EffectSoundUtils::GetDataByEffectName(resourceID);
    if (!data) return;
    // The lambda owns a copy of the sound's name, as it may run after this method has returned.
    const auto play = [sound = MyJson::GetString(data, "sound")] { SoundMgr::instance->Play(sound); };
    const int delay = MyJson::GetInt(data, "delay");
    if (delay == 0) return play();
    if (!delayPlayEffectSoundTimer_.pending()) delayPlayEffectSoundTimer_.setTimeout({this, play}, delay);
}

void MapItem::SetRoleName(std::string name) {
    // Kept even without a plate; ShowName passes it on when it makes one.
    name_ = std::move(name);
    if (!namePanel_) return;
    namePanel_->node()->setName(fmt::format("MapItem-{}", id));
    namePanel_->setRoleName(name_);
}

void MapItem::ShowName(bool isShow) {
    if (isShow && !namePanel_) {
        namePanel_ = NamePanel::Request();
        namePanel_->nameHeight = NAME_HEIGHT;
        namePanel_->setTargetTransform(root);
        SetRoleName(name_);
    }
    // Hiding keeps the plate for the next time; releaseAll gives it back.
    if (namePanel_) namePanel_->setActive(isShow && isReady());
}

// Shared by Reset and Dispose. The exchange empties the field, so the item keeps no plate that the
// pool may give to another.
void MapItem::releaseAll() {
    NamePanel::Release(std::exchange(namePanel_, nullptr));
    remainTimer_.clear();
    delayPlayEffectSoundTimer_.clear();
    Tween::stop(drop_);
}

void MapItem::Reset() {
    releaseAll();
    Entity::Reset();
    itemTypeID = amount = 0;
    ownerID = gangID = 0;
    ownerIDs.clear();
    remainMs_ = 0;
    name_.clear();
}

void MapItem::Dispose() {
    releaseAll();
    Entity::Dispose();
}

void MapGatherItem::setGatherTask(Ref<Row> task) {
    gatherTask_ = std::move(task);
    // No task means hidden, so setting null is how a gather item is put out of sight.
    setActive(static_cast<bool>(gatherTask_));
}

void MapGatherItem::load() {
    EffectMgr::instance->Load(*this);
}

void MapGatherItem::unLoad() {
    EffectMgr::instance->UnLoad(*this);
}

}  // namespace jade
