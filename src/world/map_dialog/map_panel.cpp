/*
 * Shows the current map in small, with the hero, the teammates, the path and the marks, and turns
 * taps into runs. onOpened takes the map's row and builds frame_ from it, through which map nodes
 * become points on the panel and taps become nodes. The marks follow once the picture has loaded.
 * A tap starts a run and puts the fly button on the same target; the path found then arrives as an
 * event that lays the dots, which the hero's steps and the end of the move take away.
 */
#include "world/map_dialog/map_panel.h"

#include <algorithm>
#include <set>

#include "assets/data/db_utils.h"
#include "assets/data/my_json.h"
#include "assets/loading/load_mgr.h"
#include "assets/textures/texture_slot.h"
#include "combat/auto/auto_fight_logic.h"
#include "core/map/map_const.h"
#include "core/web_param.h"
#include "engine/render/texture.h"
#include "hud/head/role_info_line_pop_list.h"
#include "quests/tasks/auto_task.h"
#include "social/team/team_logic.h"
#include "widgets/input/pointer_listener.h"
#include "world/actors/monster_utils.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"
#include "world/map/map_utils.h"
#include "world/map_dialog/world_map_strings.h"

namespace jade {
namespace {

constexpr int LINE_ROW_HEIGHT = 92;
/// The main city's merchant, whom the edition under review does not point to.
constexpr int REVIEW_HIDDEN_NPC = 2002;

}  // namespace

std::string MapPanel::getUIResource() {
    // Prefers the newer layout where the resources include it.
    return DBUtils::HasUIRes("MapPanel_new") ? "MapPanel_new" : "MapPanel";
}

void MapPanel::onUIReady() {
    PointerListener::of(fields->imgSmallMap->node())->onClick.connect(this, &MapPanel::onClickMap);
    showTexture(*fields->imgSmallBg, "SmallMap/dt_bg");
    linePopList_ = make<RoleInfoLinePopList>(fields->goMapLine, LINE_ROW_HEIGHT);
    setUpList();
}

void MapPanel::onOpened() {
    mapData_ = MapLogic::instance->GetMapData();
    // Must come before UpdateShow, which sizes the picture and places the hero through this frame.
    frame_ = SmallMapFrame(mapData_);
    RefreshLine();
    UpdateShow();
    onClickMonster();
    // Without a map row no picture is loaded, and so no marks are added either.
    if (mapData_) {
        LoadMgr::instance->LoadResource("maps/small/" + MyJson::GetString(mapData_, "rid"), LoadType::TEXTURE,
                                        whileOpen(&MapPanel::onSmallMapLoaded));
    }
    listenWhileOpen(PlayerEvents::PLAYER_MOVING, [this] { onPlayerMoving(); });
    listenWhileOpen(PlayerEvents::PLAYER_PATH_FOUND, &MapPanel::onPathFound);
    listenWhileOpen(PlayerEvents::PLAYER_MOVE_END, &MapPanel::onPlayerMovEnd);
    // The positions come back later through setTeammatesPos.
    if (TeamLogic::instance) TeamLogic::instance->queryAllTeammatePos();
}

int64_t MapPanel::mapID() const {
    return MyJson::GetLong(mapData_, "id");
}

bool MapPanel::isBossMap() const {
    return maplogicIsBossMap_.ask(false, mapID());
}

RowList MapPanel::npcRows() const {
    RowList npcs = MonsterUtils::GetNPCInMap(mapID());
    if (WebParam::isAppleReviewVersion && mapID() == GameMapConst::MAINCITY_MAPID) {
        std::erase_if(npcs, [](const Ref<Row>& npc) { return MyJson::GetInt(npc, "id") == REVIEW_HIDDEN_NPC; });
    }
    return npcs;
}

// The copy becomes a sibling of its pattern, so both use the same coordinates. It is switched on
// explicitly, since the pattern itself may be hidden.
Ref<Node> MapPanel::copyOf(const Ref<Node>& pattern) {
    const Ref<Node> copy = pattern->clone(pattern->parent());
    copy->setActive(true);
    return copy;
}

/// In whole units, so that what moves does not shimmer.
void MapPanel::place(Node& mark, uint16_t nodeX, uint16_t nodeY) const {
    mark.setLocalPosition({glm::trunc(frame_.pointOf(MapNode::pixelOf(nodeX, nodeY))), 0});
}

void MapPanel::RefreshLine() {
    if (!mapData_) return;
    // A map whose row gives 0 lines still lists one.
    linePopList_->UpdatePopList(MapLogic::instance->line(), std::max(MyJson::GetInt(mapData_, "linemap"), 1));
}

void MapPanel::UpdateShow() {
    fields->txtName->setText(MyJson::GetString(mapData_, "name"));
    fields->imgSmallMap->setSize(frame_.size());
    fields->imgSmallMap->node()->setLocalPosition({frame_.corner(), 0});
    // Kept in step with the mark, so that onPlayerMoving moves it only when the node differs.
    heroNode_ = {GameMain::playerInfo->nodeX, GameMain::playerInfo->nodeY};
    place(*fields->btnSmallPlayer, heroNode_.x, heroNode_.y);

    // The labels lie in pairs, left then right: entries 0 and 1 serve a boss map, 2 and 3 every
    // other map.
    const size_t left = isBossMap() ? 0 : 2;
    fields->txtListLeftBtnName->setText(WorldMapStrings::SMALL_MAP_STRINGS[left]);
    fields->txtListLeftBtnNameSelect->setText(WorldMapStrings::SMALL_MAP_STRINGS[left]);
    fields->txtListRightBtnName->setText(WorldMapStrings::SMALL_MAP_STRINGS[left + 1]);
    fields->txtListRightBtnNameSelect->setText(WorldMapStrings::SMALL_MAP_STRINGS[left + 1]);
}

void MapPanel::onSmallMapLoaded(LoadTask& task) {
    fields->imgSmallMap->setMainTexture(task.getResource<Texture>());
    addMarks();
}

void MapPanel::addMarks() {
    // A monster that both the spawns and the boss table list stands at one place: one mark.
    std::set<uint32_t> marked;
    for (const Ref<Row>& spawn : MonsterUtils::GetMonsterIDInMap(mapID())) {
        if (!marked.insert(MyJson::GetUInt(spawn, "monster")).second) continue;
        // Place and name come from the monster's own row, not from the spawn, so further spawns of
        // the same type would land on the same point.
        const Ref<Row> monster = MonsterUtils::getMonsterData(MyJson::GetUInt(spawn, "monster"));
        addMark(MonsterUtils::IsBoss(monster) ? fields->btnSmallBoss : fields->btnSmallMonster, monster,
                AutoTransferInfo::MPOS);
    }
    for (const Ref<Row>& npc : npcRows()) addMark(fields->btnSmallNPC, npc, AutoTransferInfo::NPC);
    for (const Ref<Row>& transport : MapUtils::GetMapTransPoint(mapID())) {
        addMark(fields->btnSmallTransport, transport, AutoTransferInfo::TRANSFPORT);
    }
}

void MapPanel::addMark(const Ref<MapSmallButton>& pattern, const Ref<Row>& data, int type) {
    const uint16_t x = MyJson::GetUShort(data, "posx"), y = MyJson::GetUShort(data, "posy");
    const auto target = make<AutoTransferInfo>(mapID(), x, y, type, MyJson::GetULong(data, "id"));
    // On an NPC's own node the hero would stand inside him.
    if (type == AutoTransferInfo::NPC) {
        const Ref<MapNode> front = AutoTask::NodeInFrontOf(data);
        target->nodeX = front->column();
        target->nodeY = front->row();
    }
    // Built from the row's own node: an NPC's mark stays on him, while the run and the flight lead
    // to the node in front.
    const Vec3 localPos{frame_.pointOf(MapNode::pixelOf(x, y)), 0};
    const Ref<MapSmallButton> mark = bindFields<MapSmallButton>(copyOf(pattern->node()));
    mark->node()->setLocalPosition(localPos);
    mark->txtName->setText(MyJson::GetString(data, "name"));
    keepLegible(*mark->txtName);
    // The handler holds a reference to the target, which thus lives as long as the button can be
    // tapped.
    mark->btnRun->onClick.connect(this, [this, target, localPos] { onClickRun(target, localPos); });
}

/// Moves a name to the other side of its mark when it would cover an earlier one.
void MapPanel::keepLegible(Label& name) {
    const Rect wanted = name.rectIn(fields->container.get());
    // Edges that merely touch do not count: names spanning 0 to 40 and 40 to 80 may stand side by
    // side.
    const auto overlaps = [&](const Rect& other) {
        return glm::all(glm::lessThan(wanted.min, other.max)) && glm::all(glm::lessThan(other.min, wanted.max));
    };
    // Negating the offset mirrors the name about its mark, so one at (0, 20) goes to (0, -20). The
    // new place is not tested again.
    if (std::any_of(names_.begin(), names_.end(), overlaps))
        name.node()->setLocalPosition(-name.node()->localPosition());
    // Measured afresh, because the name may just have moved; later names must be compared with
    // where it really lies.
    names_.push_back(name.rectIn(fields->container.get()));
}

void MapPanel::onClickMap() {
    // The container's origin is the picture's top-left corner, so this point is in the same space
    // as the marks and can also place the fly button.
    const Vec2 point = Pointer::toLocal(*fields->container, Pointer::lastEventPosition());
    // The reverse of what place does: from panel point to map pixel, then to the node that
    // contains it.
    const glm::u16vec2 node = MapNode::nodeAt(frame_.mapPixelAt(point));
    AutoFightLogic::StopIfFighting();
    MapLogic::instance->AutoRunToMpos(mapID(), node.x, node.y);
    ShowTransferButton({point, 0}, make<AutoTransferInfo>(mapID(), node.x, node.y, AutoTransferInfo::MPOS));
}

void MapPanel::onClickRun(const Ref<AutoTransferInfo>& mark, Vec3 localPos) {
    MapLogic::instance->AutoRunToMpos(mark->mapID, mark->nodeX, mark->nodeY, true, 0, true);
    // Passes on the mark's own target, so that flying leads to the same node as running.
    ShowTransferButton(localPos, mark);
}

// There is a single fly button, so each new target replaces the last one.
void MapPanel::ShowTransferButton(Vec3 localPos, const Ref<AutoTransferInfo>& info) {
    fields->btnSmallFly->info = info;
    fields->btnSmallFly->node()->setLocalPosition(localPos);
    fields->btnSmallFly->node()->setActive(true);
}

void MapPanel::unEnableFly() {
    fields->btnSmallFly->node()->setActive(false);
}

void MapPanel::onPathFound(const std::vector<Ref<MapNode>>& path) {
    // A new path replaces the old one, even when the hero has not finished it.
    clearPath();
    for (const Ref<MapNode>& node : path) {
        const Ref<Node> mark = copyOf(fields->btnLineDot);
        place(*mark, node->column(), node->row());
        pathLine_.push_back({{node->column(), node->row()}, mark});
    }
}

void MapPanel::clearPath() {
    // The list is emptied before the marks are destroyed, so pathLine_ never refers to a destroyed
    // one.
    for (const Dot& dot : std::exchange(pathLine_, {})) dot.mark->destroy();
}

/// A step that the server confirms onto a dot takes away the dots before it. The server may also report the nodes
/// between two dots, and may leave a dot unreported when the hero is quick or sets out on the next stretch first.
void MapPanel::onPlayerMoving() {
    const glm::u16vec2 node{GameMain::playerInfo->nodeX, GameMain::playerInfo->nodeY};
    // Stores the new node and compares the old one in a single step; a report from the same node
    // changes nothing.
    if (std::exchange(heroNode_, node) == node) return;
    place(*fields->btnSmallPlayer, node.x, node.y);
    const auto reached =
        std::find_if(pathLine_.begin(), pathLine_.end(), [&](const Dot& dot) { return dot.node == node; });
    if (reached == pathLine_.end()) return;
    // The dot reached stays until a later one is reached or the move ends. With dots A, B and C, a
    // step onto C removes A and B, even if B was never reported.
    std::for_each(pathLine_.begin(), reached, [](const Dot& dot) { dot.mark->destroy(); });
    pathLine_.erase(pathLine_.begin(), reached);
}

void MapPanel::onPlayerMovEnd() {
    clearPath();
    unEnableFly();
}

// Marks are reused and never removed: after three teammates, a list of one moves the first mark
// and hides the other two.
void MapPanel::setTeammatesPos(const std::vector<glm::u16vec2>& allPos) {
    while (teammates_.size() < allPos.size()) teammates_.push_back(copyOf(fields->teammateGO));
    for (size_t i = 0; i < teammates_.size(); ++i) {
        teammates_[i]->setActive(i < allPos.size());
        if (i < allPos.size()) place(*teammates_[i], allPos[i].x, allPos[i].y);
    }
}

}  // namespace jade
