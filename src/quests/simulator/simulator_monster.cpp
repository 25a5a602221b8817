/*
 * Carries a simulated monster from the pool to the map and back. Loading prepares its AI, ready
 * starts the AI and shows the name, and Reset or Dispose ends both. An effect monster takes
 * another path: EffectMgr loads it, and neither the AI nor the model steps run.
 */
#include "quests/simulator/simulator_monster.h"

#include "assets/data/my_json.h"
#include "core/pool/object_pool.h"
#include "quests/simulator/simulator_ai.h"
#include "scene/effects/effect_mgr.h"
#include "scene/smesh.h"
#include "scene/spot_name.h"
#include "world/actors/monster_utils.h"
#include "world/actors/plates/name_panel.h"

namespace jade {

namespace {

ObjectPool<SimulatorMonster> pools(30);

}  // namespace

SimulatorMonster::SimulatorMonster() : Role(RoleType::SIMULATOR) {}
SimulatorMonster::~SimulatorMonster() = default;

Ref<SimulatorMonster> SimulatorMonster::Request() {
    return pools.request();
}

void SimulatorMonster::Release(const Ref<SimulatorMonster>& monster) {
    // A monster already disposed does not go back to the pool, and null is ignored.
    if (monster && !monster->isDisposed()) pools.release(monster);
}

std::string SimulatorMonster::EffectCount() {
    return pools.EffectCount();
}

Ref<Row> SimulatorMonster::getEffectData() const {
    return MonsterUtils::getMonsterData(typeID);
}

void SimulatorMonster::load() {
    if (isEffectMonster) return EffectMgr::instance->Load(*this);
    // First, since a cached model is ready inside the load.
    if (simulatorAI) simulatorAI->init();
    Role::load();
}

void SimulatorMonster::unLoad() {
    // Must take the same branch as load did, so isEffectMonster may not change while the monster
    // is loaded.
    isEffectMonster ? EffectMgr::instance->UnLoad(*this) : Role::unLoad();
}

void SimulatorMonster::ready() {
    if (isEffectMonster) return;
    Role::ready();
    if (namePanel_) {
        namePanel_->setTargetTransform(GetSpot(SpotName::SPOT_HEADNAME));
        namePanel_->setActive(isShowNameAwalys);
    }
    // The extra Ref keeps the AI alive during start, since a situation begun there may reset this
    // monster and drop its simulatorAI.
    if (simulatorAI) Ref<ISimulatorAI>(simulatorAI)->start();
    // The situation that it started may have ended its group.
    if (!isReady()) return;

    const Ref<Row> data = getEffectData();
    sMesh()->ChangeTexture(MyJson::GetInt(data, "matrialrid"));
    if (isPropsMonster) ShowLifeBar(false);
    if (isNeedPlayAppear && !MyJson::GetString(data, "appearaction").empty()) {
        PlayAction(AnimationType::APPEAR);
        // While this is set the AI's loop does nothing; onAnimationPlayEnd clears it.
        isPlayingAppear_ = true;
    }
}

void SimulatorMonster::onAnimationPlayEnd(const std::string& ended) {
    Role::onAnimationPlayEnd(ended);
    isPlayingAppear_ = false;
}

void SimulatorMonster::SetRoleName(const std::string& name) {
    if (isPropsMonster) return;
    if (!namePanel_) namePanel_ = NamePanel::Request();
    // Hidden until ready has fixed it to the head and isShowNameAwalys decides.
    namePanel_->setActive(false);
    namePanel_->node()->setName(fmt::format("Simulator-{}", id));
    namePanel_->setRoleName(name);
}

void SimulatorMonster::AttackedShow() {
    if (!isPropsMonster) Role::AttackedShow();
}

void SimulatorMonster::releaseAll() {
    // The member is emptied before dispose runs, so a second pass through here finds no AI to end.
    if (simulatorAI) std::exchange(simulatorAI, nullptr)->dispose();
    NamePanel::Release(std::exchange(namePanel_, nullptr));
}

void SimulatorMonster::Reset() {
    releaseAll();
    Role::Reset();
    // The flags are cleared after Role::Reset, so an unload within it would still see the right
    // isEffectMonster. A new public field needs its default restored here, or the next user of the
    // pooled monster inherits it.
    simulatorID = 0;
    isEffectMonster = isPropsMonster = isShowNameAwalys = isCanHurtFly = isPlayingAppear_ = false;
    isNeedPlayAppear = true;
}

void SimulatorMonster::Dispose() {
    releaseAll();
    Role::Dispose();
}

}  // namespace jade
