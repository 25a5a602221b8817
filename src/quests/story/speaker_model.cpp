/*
 * Shows the figure of a speaker in front of the widgets. A load first gives up the former figure,
 * then requests a hero or an NPC, poses it hidden and reports when its mesh is ready; slideIn then
 * places it, shows it and moves it to its point. The figure, its height and the running slide are
 * kept together, and release ends them in one place.
 */
#include "quests/story/speaker_model.h"

#include "assets/data/my_json.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "ui/framework/core_ui.h"
#include "widgets/tween/tween.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role_npc.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"

namespace jade {

namespace {

// Builds a second figure, so the hero on the map is not touched. Profession and sex come from the
// player's data; suit, fashion and wings need the actor and are left out while there is none.
Ref<RoleBase> requestHero() {
    const Ref<RolePlayer> model = RolePlayer::Request();
    model->profession = GameMain::playerInfo->profession;
    model->sex = GameMain::playerInfo->sex;
    if (const Ref<RolePlayer> hero = GameMain::player) {
        model->suit = hero->suit;
        model->fashionDressTypeID = hero->fashionDressTypeID;
        model->ChangeWing(hero->wingTypeID());
    }
    return model;
}

Ref<RoleBase> requestNPC(uint32_t npcID) {
    const Ref<Row> npc = MonsterUtils::getNPCData(npcID);
    if (!npc) {
        logWarning("NPC {} has no row", npcID);
        return nullptr;
    }
    const Ref<RoleNPC> model = RoleNPC::Request();
    model->typeID = npcID;
    model->resourceID = MyJson::GetString(npc, "rid");
    return model;
}

}  // namespace

SpeakerModel::SpeakerModel() = default;
SpeakerModel::~SpeakerModel() = default;

SpeakerModel::Pose SpeakerModel::poseOfNPC(uint32_t npcID, int columnNumber, float yaw) {
    const Ref<Row> npc = MonsterUtils::getNPCData(npcID);
    // The column holds hundredths: a "y" of 150 becomes a height of 1.5.
    return {.scale = MyJson::GetFloat(npc, formatText("scale{0}", columnNumber)),
            .height = MyJson::GetFloat(npc, formatText("y{0}", columnNumber)) / 100,
            .yaw = yaw};
}

std::string SpeakerModel::nameOf(uint32_t speaker) {
    return speaker == 0 ? GameMain::playerInfo->name : MyJson::GetString(MonsterUtils::getNPCData(speaker), "name");
}

void SpeakerModel::load(uint32_t speaker, const Pose& pose, const Action& onLoaded) {
    release();
    model_ = speaker == 0 ? requestHero() : requestNPC(speaker);
    // The caller waits for this callback to go on, so it must run even when there is no figure to
    // show.
    if (!model_) return onLoaded();
    height_ = pose.height;
    model_->isUI = true;
    model_->parent = GameMain::RootUIActor;
    model_->setScale(pose.scale);
    model_->setRotation({0, pose.yaw, 0});
    model_->setActive(false);
    // The listener is in place before loading starts, so a mesh that is ready at once is not
    // missed.
    model_->AddListener(EntityEvent::MESH_AFTER_READY, {this, [onLoaded] { onLoaded(); }});
    // The temporary reference keeps the figure alive through the call, even if the callback
    // releases it.
    Ref<RoleBase>(model_)->doLoad();
}

void SpeakerModel::slideIn(Vec3 from, Vec3 to) {
    if (!model_) return;
    const Vec3 lift{0, height_ * GameConfig::REAL_UI_ACTOR_SCALE, 0};
    const auto over = [&](Vec3 point) {
        return CoreUI::GetCamera3DPosition(model_->GetRoot()->position(), point) + lift;
    };
    // Both ends are worked out before the figure moves, because the conversion reads its current
    // position.
    const Vec3 shown = over(to);
    model_->setPosition(over(from));
    model_->setActive(true);
    Entity* const entity = model_.get();
    slide_ = Tween::vector({entity, &Entity::position}, {entity, &Entity::setPosition}, shown, SLIDE_SECONDS);
}

void SpeakerModel::release() {
    // The slide stops first, so that it no longer moves a figure that has been given back.
    Tween::stop(slide_);
    const Ref<RoleBase> model = std::exchange(model_, nullptr);
    if (const Ref<RolePlayer> hero = model.as<RolePlayer>()) RolePlayer::Release(hero);
    if (const Ref<RoleNPC> npc = model.as<RoleNPC>()) RoleNPC::Release(npc);
}

}  // namespace jade
