#pragma once

#include <map>
#include <vector>

#include "ui/framework/core_ui.h"
#include "widgets/controls/table.h"

namespace jade {

class DuplicateIconRender;
class Tabbar;

struct TeamDuplicateListPanelFields : Fields {
    /// Its first child is the icon template.
    Field<Table> duplicateList{this, "duplicateList"};
};
JADE_FIELDS(TeamDuplicateListPanelFields, "TeamDuplicateListPanel");

/// The hall's team tab: a column of the team dungeons by the level that opens them. Choosing an open one shows its
/// front panel beside the column.
class TeamDuplicateListPanel final : public PanelOf<TeamDuplicateListPanelFields> {
public:
    static constexpr Vec2 POSITION{180, 0};

    int currentDuplicateID() const { return currentDuplicateID_; }
    void onSelectDuplicate(int duplicateID);
    static bool checkDupPanelNotice(int duplicateID);

private:
    struct Icon {
        Ref<Node> node;
        Ref<DuplicateIconRender> render;
    };

    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(POSITION.x, POSITION.y); }
    void onDisposed() override;
    void initDuplicateRenders();
    void updateDuplicateList();

    std::map<int, Icon> duplicateRenderList_;
    Ref<Tabbar> duplicateTabbar_;
    int currentDuplicateID_ = 0;
};

}  // namespace jade
