#pragma once

#include "hud/panels/hud_panel.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace jade {

/// One player who has attacked the hero. A tap makes that player the target.
class EnemyInfoRender final : public Fields {
public:
    static constexpr int FREE = -1;

    uint64_t userID = 0;
    /// Its row, counted upwards from the newest.
    int position = FREE;

    void Update(uint64_t id, int row);
    void MoveUp() { moveTo(position + 1); }
    void MoveDown() { moveTo(position - 1); }
    /// Slides in from the edge of the screen.
    void MoveLeft();
    void Reset();

private:
    void onBound() override;
    void moveTo(int row);
    void onClick() const;

    Field<Widget> widget_{this, ""};
    Field<Sprite> imgProfession_{this, "imgProfession"};
    Field<Sprite> imgProfessionBg_{this, "imgBg"};
    Field<Label> txtPlayerName_{this, "txtName"};
    Vec3 oriPos_;
};

struct MainEnemySelectPanelFields : Fields {
    FieldList<EnemyInfoRender> enemys{this, "Panel/enemys"};
};
JADE_FIELDS(MainEnemySelectPanelFields, "MainEnemySelectPanel");

/// The last few players who attacked the hero, the newest at the bottom.
class MainEnemySelectPanel final : public HudPanel<MainEnemySelectPanelFields> {
public:
    static constexpr int DELAY_REMOVE_TIME = 3000;
    static constexpr int DELAY_REMOVE_ALL_TIME = 5000;

    void AddAttackEnemy(uint64_t userID);
    /// Only one removal can be delayed at a time; a second happens at once.
    void RemoveAttackEnemy(uint64_t userID, bool isDelay);
    /// Empties the list in a while, if the hero is then still dead.
    void RemoveAllAttakEnemyDelay();
    void clear();

private:
    void onOpened() override;
    void delaySetPosition() override;

    /// Null when the player is not listed.
    Ref<EnemyInfoRender> entryOf(uint64_t userID) const;
    void toRemoveAttackEnemy(uint64_t userID);

    Timer delayRemoveTimer_;
    Timer delayRemoveAllTimer_;
};

}  // namespace jade
