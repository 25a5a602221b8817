#pragma once

#include "widgets/controls/scroll_view.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"
#include "world/walk/auto_transfer_button.h"

namespace jade {

/// A mark on the small map.
struct MapSmallButton : Fields {
    Field<Button> btnRun{this, ""};
    Field<Label> txtName{this, "txtName"};
};

/// A row of the list beside the small map.
struct MapMonsterRender : Fields {
    Field<Toggle> toggle{this, ""};
    Field<Label> txtName{this, "txtName"};
    Field<Label> txtLevel{this, "txtLevel"};
    Field<AutoTransferButton> btnAutoFly{this, "btnFly"};

    /// The monster type or the NPC that it shows.
    int id = 0;

    /// Its fly button aims at the row's place on the map shown, which a monster type of several maps does not
    /// name.
    void SetData(const Ref<Row>& data, bool isMonster, int64_t mapID);
};

/// What grinding on a monster asks for and brings.
struct MonsterTipsFields : Fields {
    Field<Label> lowestLevelNum{this, "lowestLevelNum"};
    Field<Label> lowestAttackNum{this, "lowestAttackNum"};
    Field<Label> lowestPearlNum{this, "lowestPearlNum"};
    Field<Label> lowestExp{this, "lowestExp"};

    void setData(int monsterID);
};

struct MapPanelField : Fields {
    Field<TextureWidget> imgSmallBg{this, "bg/smallMapBg"};
    Field<Label> txtName{this, "txtMapName"};
    Field<Node> goMapLine{this, "goMapLine"};

    Field<TextureWidget> imgSmallMap{this, "imgSmallMap"};
    /// Holds all that follows. Its origin is the picture's top-left corner.
    Field<Node> container{this, "container"};
    Field<MapSmallButton> btnSmallNPC{this, "btnSmallNPC"};
    Field<MapSmallButton> btnSmallMonster{this, "btnSmallMonster"};
    Field<MapSmallButton> btnSmallBoss{this, "btnSmallBoss"};
    Field<MapSmallButton> btnSmallTransport{this, "btnSmallTransport"};
    Field<AutoTransferButton> btnSmallFly{this, "btnSmallFly"};
    Field<Node> btnSmallPlayer{this, "btnSmallPlayer"};
    Field<Node> btnLineDot{this, "btnLineDot"};
    Field<Node> teammateGO{this, "teammate"};

    Field<Button> btnMonster{this, "btnMonster"};
    Field<Button> btnNPC{this, "btnNPC"};
    Field<Node> btnSelectMonster{this, "btnSelectMonster"};
    Field<Node> btnSelectNPC{this, "btnSelectNPC"};
    Field<Label> txtListLeftBtnName{this, "txtListLeftBtnName"};
    Field<Label> txtListRightBtnName{this, "txtListRightBtnName"};
    Field<Label> txtListLeftBtnNameSelect{this, "txtListLeftBtnNameSelect"};
    Field<Label> txtListRightBtnNameSelect{this, "txtListRightBtnNameSelect"};
    Field<ScrollView> list{this, "listPanel/Scroll View"};
    Field<MapMonsterRender> monsterRender{this, "listPanel/Scroll View/MapMonsterRender"};
    Field<Button> btnToHang{this, "btnToHang"};
    Field<Button> btnTips{this, "btnTips"};
    Field<MonsterTipsFields> monsterTips{this, "monsterTips"};
};
JADE_FIELDS(MapPanelField, "MapPanel");

}  // namespace jade
