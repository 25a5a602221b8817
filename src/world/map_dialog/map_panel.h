#pragma once

#include <deque>

#include "assets/data/db_helper.h"
#include "core/lua/lua_hook.h"
#include "ui/framework/core_ui.h"
#include "world/map_dialog/map_panel_fields.h"
#include "world/map_dialog/small_map_frame.h"

namespace jade {

class MapNode;
class RoleInfoLinePopList;
class Tabbar;

/// The small map: the current map's picture with its marks, on which a tap sets the hero off, and beside it a list of
/// its monsters or NPCs (map_panel_list.cpp). Opened with `true`, it chooses the monster of the hero's level.
class MapPanel final : public PanelOf<MapPanelField> {
public:
    void clearPath();
    void unEnableFly();
    /// The nodes of the teammates on this map; an empty list hides them all. The team logic calls it while the panel
    /// is open.
    void setTeammatesPos(const std::vector<glm::u16vec2>& allPos);

private:
    /// Marks a turning node of the hero's path.
    struct Dot {
        glm::u16vec2 node;
        Ref<Node> mark;
    };

    void init() override { disposesOnClose = true; }
    std::string getUIResource() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(190, -100); }

    int64_t mapID() const;
    bool isBossMap() const;
    RowList npcRows() const;
    static Ref<Node> copyOf(const Ref<Node>& pattern);
    void place(Node& mark, uint16_t nodeX, uint16_t nodeY) const;

    void RefreshLine();
    void UpdateShow();
    void onSmallMapLoaded(LoadTask& task);
    void addMarks();
    void addMark(const Ref<MapSmallButton>& pattern, const Ref<Row>& data, int type);
    void keepLegible(Label& name);
    void onClickMap();
    void onClickRun(const Ref<AutoTransferInfo>& mark, Vec3 localPos);
    void ShowTransferButton(Vec3 localPos, const Ref<AutoTransferInfo>& info);
    void onPathFound(const std::vector<Ref<MapNode>>& path);
    void onPlayerMoving();
    void onPlayerMovEnd();

    void setUpList();
    void onClickMonster();
    void onClickNPC();
    void showListTab(bool isLeft);
    void showRenders(const RowList& rows, bool isMonster);
    MapMonsterRender& renderAt(size_t index);
    void selectMonster(const Ref<Toggle>& toggle);
    void showGoToHangBtn(bool show);
    void goToHang();

    Ref<Row> mapData_;
    Ref<RoleInfoLinePopList> linePopList_;
    SmallMapFrame frame_;
    /// The hero's node when its mark last moved.
    glm::u16vec2 heroNode_{0, 0};
    std::deque<Dot> pathLine_;
    std::vector<Ref<Node>> teammates_;
    /// Where the marks' names lie.
    std::vector<Rect> names_;
    LuaHook maplogicIsBossMap_{"maplogicIsBossMap"};

    /// The layout's own row first.
    std::vector<Ref<MapMonsterRender>> renders_;
    Ref<Tabbar> allToggles_;
    Ref<MapMonsterRender> selected_;
    bool listsMonsters_ = true;
};

}  // namespace jade
