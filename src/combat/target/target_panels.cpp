/*
 * Fills in what differs between the frames of a plain monster and of a player. Both register their
 * listener as they open and then let the base class fill the frame. The monster's frame is placed
 * again whenever the icons at the top right fold or unfold. The player's frame draws its identity
 * from the RolePlayer, follows changes to the name, and stays open at zero life.
 */
#include "combat/target/target_panels.h"

#include "assets/data/profession.h"
#include "core/constants/system_const.h"
#include "core/constants/system_strings.h"
#include "core/events/common_event.h"
#include "core/map/map_id_const.h"
#include "core/text/string_utils.h"
#include "core/text/text.h"
#include "hud/main/world_logic.h"
#include "hud/menus/menu_list.h"
#include "hud/panels/main_top_right_panel.h"
#include "world/actors/role_player.h"
#include "world/hero/player_events.h"

namespace jade {
namespace {

constexpr int TEN_THOUSAND = 10'000;

/// The monster frame: from the screen's top-left corner while the icons are unfolded, else from the middle of its top.
constexpr Vec2 ASIDE{620, -160};
constexpr Vec2 CENTRED{0, -30};

}  // namespace

void TargetMonsterPanel::onOpened() {
    // Registered before the base call, which fills the frame and may close it again at once if the
    // monster is already dead.
    listenWhileOpen(CommonEvent::MAIN_TOP_RIGHT_PANEL_UNFOLD, [this] { place(); });
    TargetPanel::onOpened();
}

void TargetMonsterPanel::place() {
    // A top right panel that is not open counts as folded, so the frame goes to the middle.
    const bool isUnfolded = isOpen(WorldLogic::topRightPanel) && WorldLogic::topRightPanel->IsUnfold();
    if (isUnfolded) return placeAt(Pivot::TopLeft, ASIDE);
    placeAt(Pivot::Top, CENTRED);
}

std::string TargetMonsterPanel::formatCostStr(int64_t life) const {
    // The division drops the remainder: 9999 stays "9999", 10000 becomes "1万" and 25999 becomes
    // "2万".
    return life < TEN_THOUSAND ? toText(life) : toText(life / TEN_THOUSAND) + "万";
}

void TargetNormalPanel::onUIReady() {
    TargetPanel::onUIReady();
    onTap(displayObject, {this, &TargetNormalPanel::onClick});
}

void TargetNormalPanel::onOpened() {
    // A name turns red, or white again, as the player's PK value crosses its line, and a level rises: the frame
    // follows his plate.
    listenWhileOpen(PlayerEvents::PLAYER_UPDATE_ROLE_NAME, [this](uint64_t roleID) {
        // The event carries the id of the player concerned, who need not be the target. A match
        // redraws level and portrait along with the name.
        if (target_ && target_->id == roleID) showIdentity(*target_);
    });
    TargetPanel::onOpened();
}

void TargetNormalPanel::showName(const RolePlayer& player) {
    using namespace SystemConst;
    // A state without an entry in the table falls back to the plain one; otherwise at() below
    // would throw.
    const int state =
        ROLE_NAME_COLORS.contains(player.nameColorState()) ? player.nameColorState() : COLOR_STATE_VALUE_NONE;
    fields->txtName->setText(formatText(SystemStrings::SYS_NAME_COLOR, ROLE_NAME_COLORS.at(state), player.Name()));
}

void TargetNormalPanel::showIdentity(const Role& role) {
    // A cast to a reference throws if the role is no RolePlayer. TargetInfoLogic keeps to this by
    // sending just roles of type ROLE to this frame.
    const auto& player = dynamic_cast<const RolePlayer&>(role);
    showName(player);
    fields->txtLevel->setText(formatText(SystemStrings::TARGET_LEVEL_MODEL, player.Level()));
    Profession::showHeadIcon(*fields->icon, player.profession);
}

void TargetNormalPanel::place() {
    placeAt(Pivot::Top);
}

std::string TargetNormalPanel::formatCostStr(int64_t life) const {
    return StringsCommonUtils::DigitToReferedMeasurement(static_cast<double>(life), TEN_THOUSAND, 1);
}

void TargetNormalPanel::onClick() {
    // Null when the target is gone or is no player; the tap then does nothing.
    const Ref<RolePlayer> player = Ref<Role>(target_).as<RolePlayer>();
    if (!player) return;
    // On the cross-server battle map the same tap opens a different menu.
    const bool isCrossServer = currentMapID() == MapIDConst::SINGLE_CROSSBATTLE_MAP;
    MenuList::Show(isCrossServer ? MENULIST_MODE_CROSSSERVER : MENULIST_MODE_TEAM_OUT, player->id, player->Name());
}

}  // namespace jade
