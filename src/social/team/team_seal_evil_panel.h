#pragma once

#include <map>
#include <string>
#include <vector>

#include "items/slot/item_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/table.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace jade {

class DuplicateData;
class DuplicateDifficultyData;
class Tabbar;
class TeamDuplicatePanel;

/// One difficulty tab of a team dungeon: its name and icon, or the level that opens it.
struct TeamDuplicateDegreeRender : Fields {
    Field<Node> unlockObject{this, "unlock"};
    Field<Label> txtDuplicateDegree{this, "unlock/txtName"};
    Field<Label> txtUnlockLevel{this, "unlockLevel"};
    Field<Sprite> imgIcon{this, "unlock/icon"};

    int id = 0;
    bool isOpend = false;

    void SetDuplicateDegreeText(const std::string& text) { txtDuplicateDegree->setText(text); }
};

struct TeamSealEvilPanelFields : Fields {
    Field<TextureWidget> imgBackground{this, "imgBackground"};
    Field<Table> duplicateDegreeList{this, "duplicateDegreeList"};
    Field<Label> txtChallengeNum{this, "txtChallengeNum"};
    Field<Node> awardList{this, "awardList"};
    Field<Node> costPanel{this, "costPanel"};
    Field<Node> costItemRenderObject{this, "costItemRenderObject"};
    Field<Node> Panel{this, "Panel"};
};
JADE_FIELDS(TeamSealEvilPanelFields, "SealEvilPanel");

/// The hall's page of the seal-evil team dungeon: up to three difficulties around the hero's level, the entries left
/// today, the rewards and the ticket, beside the rooms of the chosen difficulty.
class TeamSealEvilPanel final : public PanelOf<TeamSealEvilPanelFields> {
public:
    static constexpr Vec2 POSITION{180, 0};
    static constexpr int TAB_COUNT = 3;

    /// Shows a dungeon of the hall.
    void SelectDuplicate(int duplicateID);
    void setDifficultyBy(int difficulty);

    int selectDifficulty() const { return selectDifficulty_; }
    int currentDuplicateID() const { return currentDuplicateID_; }
    /// The difficulties that the tabs show, and the one to choose; none for no dungeon.
    std::vector<int> getShowDifficultyDataBy(const DuplicateData* dungeon);
    /// 3 open, 1 the hero's level is too low; 2 for a difficulty that the dungeon lacks.
    int checkDupDifficultyState(const DuplicateDifficultyData& data) const;
    int checkDupDifficultyState(int difficulty) const;

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;
    void delaySetPosition() override { setPosition(POSITION.x, POSITION.y); }

    void initDuplicateDegreeRenders();
    void initAwardItemRenders();
    void onSelectDifficulty(const Ref<Toggle>& toggle);
    void updateDifficultyRenderBy(const std::vector<int>& difficulties);
    void updateBackgroundBy(int duplicateID);
    void refreshChallengeCountAndItems();
    Ref<DuplicateDifficultyData> getDuplicateDifficultyDataBy(int duplicateID, int difficulty) const;

    std::vector<Ref<TeamDuplicateDegreeRender>> duplicateDegreeRenderList_;
    std::map<const Toggle*, Ref<TeamDuplicateDegreeRender>> togRenderDic_;
    Ref<Tabbar> difficultyTabbar_;
    ItemSlots awardItemRenders_;
    ItemSlots costItemRender_;
    int selectDifficulty_ = 0;
    int currentDuplicateID_ = 0;
    Ref<DuplicateData> currentDupData_;
    /// It disposes itself when it closes.
    Handle<TeamDuplicatePanel> teamDuplicatePanel_;
    std::string bgRid_;
};

}  // namespace jade
