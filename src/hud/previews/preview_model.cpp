/*
 * Stands one pooled model over a widget and hands it back when another takes its place. The show
 * methods take a model from its pool, give it its row's resource and pass it to adopt, which
 * releases the one before, sets the pose and starts the load. A gate row's goal is first sorted by
 * its "restype" and then takes the same path. The entity, its releaser, its spot and its height
 * belong together and are set together in adopt.
 */
#include "hud/previews/preview_model.h"
#include "growth/god_weapons/god_weapon_utils.h"
#include "growth/mounts/ride_utils.h"

#include "assets/data/my_json.h"
#include "core/text/text.h"
#include "growth/hallows/hallows_dresser.h"
#include "hud/gate/distribute_const.h"
#include "hud/gate/distribute_logic.h"
#include "scene/effects/effect.h"
#include "ui/framework/core_ui.h"
#include "world/actors/gear/attached_models.h"
#include "world/actors/gear/gear_rows.h"
#include "world/actors/gear/god_weapon.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role_monster.h"
#include "world/actors/role_npc.h"
#include "world/actors/role_pet.h"

namespace jade {
namespace {

constexpr int HALLOWS_FLOW_LIGHT = 28;
/// The first skin of a wing's stage is the stage times this.
constexpr int WING_SKINS_A_STAGE = 100;
constexpr std::array LAST_ORDERS{11, 12}, LAST_ORDER_LEVELS{20, 30};

/// Null when the row names no model.
template <class T>
Ref<T> dressed(const Ref<T>& model, int typeID, const Ref<Row>& row, std::string_view column) {
    // A model without a resource goes straight back to its pool. The null then reaches adopt,
    // which clears the old model and shows nothing.
    model->typeID = typeID;
    model->resourceID = MyJson::GetString(row, column);
    if (!model->resourceID.empty()) return model;
    T::Release(model);
    return nullptr;
}

}  // namespace

PreviewModel::Pose PreviewModel::poseOf(const Ref<Row>& gateRow, int scaleIndex, int heightIndex) {
    // With a scale index of 0 and a height index of 1, "1.2|30" gives scale 1.2 and height 30. A
    // number that is missing or cannot be read becomes 1 for the scale and 0 for the height or the
    // rotation.
    const std::vector<std::string> numbers = split(MyJson::GetString(gateRow, "transform"), '|');
    const auto number = [&](size_t index, float fallback) {
        return index < numbers.size() ? tryParseNumber<float>(numbers[index]).value_or(fallback) : fallback;
    };
    return {number(scaleIndex, 1), number(heightIndex, 0), number(DistributeConst::OPEN_ROTATION, 0)};
}

void PreviewModel::showGoal(const Ref<Row>& gateRow, const Ref<Node>& spot, Pose pose) {
    // Done here as well as in adopt, because a "restype" without a case below never gets to adopt
    // and must not leave the last goal standing.
    release();
    const std::string res = MyJson::GetString(gateRow, "res");
    // An effect's "res" is used as text, so it does not matter that it may give 0 here.
    const int id = tryParseNumber(res).value_or(0);
    switch (MyJson::GetInt(gateRow, "restype")) {
        case DistributeLogic::RESTYPE_EFFECT: return show(Effect::Request(res), spot, pose);
        case DistributeLogic::RESTYPE_PET: return showPet(id, spot, pose);
        case DistributeLogic::RESTYPE_RIDE: return showMount(id, spot, pose);
        // The row names a stage: a "res" of 3 shows skin 300.
        case DistributeLogic::RESTYPE_WING: return showWing(id * WING_SKINS_A_STAGE, spot, pose);
        case DistributeLogic::RESTYPE_GODWEAPON:
            // The row's id leads to a star row first, and that row's "godweaponid" names the
            // weapon to show.
            return showGodWeapon(MyJson::GetInt(GodWeaponUtils::GetGodWeaponStar(int64_t{id}), "godweaponid"), spot,
                                 pose);
        case DistributeLogic::RESTYPE_NPCMONSTER:
            return show(dressed(RoleMonster::Request(), id, MonsterUtils::getMonsterData(id), "rid"), spot, pose);
        case DistributeLogic::RESTYPE_FABLE: {
            // The model must stand before it is dressed: adopt calls release, which undresses, and
            // would undo a dressing done earlier. Order 11 is dressed as level 20, order 12 as
            // level 30, and another id, such as 5, as level 5.
            showHallows(spot, pose);
            // The gate names an order; the last two orders' first levels are 20 and 30.
            const int level = id == LAST_ORDERS[0]   ? LAST_ORDER_LEVELS[0]
                              : id == LAST_ORDERS[1] ? LAST_ORDER_LEVELS[1]
                                                     : id;
            // Made at the first need and kept for later goals.
            if (!hallowsDresser_) hallowsDresser_ = make<HallowsDresser>();
            return hallowsDresser_->dress(entity(), level);
        }
        default: return;
    }
}

void PreviewModel::showMount(int typeID, const Ref<Node>& spot, Pose pose) {
    show(dressed(Mount::Request({}, {}), typeID, RideUtils::GetRideTypeData(typeID), "rid3d"), spot, pose);
}

void PreviewModel::showWing(int skinID, const Ref<Node>& spot, Pose pose) {
    show(dressed(Wing::Request(), skinID, WingUtils::GetWingUnrealData(skinID), "rid3d"), spot, pose);
}

void PreviewModel::showPet(int typeID, const Ref<Node>& spot, Pose pose) {
    show(dressed(RolePet::Request(), typeID, PetUtils::GetPetTypeData(typeID), "rid3d"), spot, pose);
}

void PreviewModel::showGodWeapon(int typeID, const Ref<Node>& spot, Pose pose) {
    show(dressed(GodWeapon::Request({}), typeID, GodWeaponUtils::GetGodWeaponData(typeID), "rid"), spot, pose);
}

void PreviewModel::showHallows(const Ref<Node>& spot, Pose pose) {
    const Ref<RoleNPC> hallows = RoleNPC::Request();
    hallows->resourceID = "hallows";
    hallows->setFlowLight(HALLOWS_FLOW_LIGHT);
    show(hallows, spot, pose);
}

void PreviewModel::adopt(const Ref<Entity>& model, Releaser releaser, const Ref<Node>& spot, Pose pose) {
    // Must come before `releaser_` is replaced: the old model has to go back through the function
    // for its own type.
    release();
    if (!model) return;
    entity_ = kept_ = model;
    releaser_ = releaser;
    spot_ = spot;
    // Kept for place, which runs below and again whenever the spot moves.
    height_ = pose.height;

    model->isUI = true;
    model->isCoverUI = isCoverUI;
    model->setScale(pose.scale);
    model->setRotationY(pose.rotation);
    model->setActive(true);
    place();
    model->doLoad();
}

void PreviewModel::place() const {
    // Either handle may have become null since the model was shown, as when an effect has gone
    // back to its pool.
    if (!entity_ || !spot_) return;
    entity_->setPosition(CoreUI::GetCamera3DPosition(entity_->position(), spot_->position()) + Vec3(0, height_, 0));
}

void PreviewModel::setActive(bool isActive) const {
    if (entity_) entity_->setActive(isActive);
}

void PreviewModel::release() {
    // Comes before the model is handed back, so that it does not enter the pool still dressed.
    if (hallowsDresser_) hallowsDresser_->undress();
    // Null when the effect returned by itself, and then the pool must not get it twice. A second
    // release finds null here too.
    if (entity_) releaser_(*entity_);
    entity_.reset();
    kept_.reset();
}

}  // namespace jade
