#pragma once

#include <optional>
#include <vector>

#include "growth/god_weapons/god_weapon_train_panel.h"
#include "meta/profile/other_records.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"

namespace jade {

struct RankGodWeaponPelletTipsFields : Fields {
    Field<Label> txtTitleName{this, "txtTitleName"};
    Field<Node> content{this, "Panel/content"};
    Field<Node> firstRow{this, "Panel/content/godWeaponPelletRender"};
    Field<Node> alignLine{this, "alignLine"};
    Field<Button> btnClose{this, "btnClose"};
    Field<Node> closeHandler{this, "closeHandler"};
};
JADE_FIELDS(RankGodWeaponPelletTipsFields, "RankGodWeaponPelletTips");

/// The rows of a pill tip, which the god weapons' and the pets' tips share: one row widget for each value, copied
/// from the first as the list grows, and never removed.
struct PelletRows {
    std::vector<Ref<GodWeaponPelletRender>> rows;
    std::vector<PellRenderData> data;

    /// Takes the layout's first row.
    void init(const RankGodWeaponPelletTipsFields& fields);
    void add(PellRenderData value);
    /// Sorted by id; the rows beyond the list hide.
    void show(const RankGodWeaponPelletTipsFields& fields);
};

/// The pills that each god weapon of a player has taken, and what they add: another player's from their record,
/// or the hero's own.
class RankGodWeaponPelletTips final : public PanelOf<RankGodWeaponPelletTipsFields>,
                                      public SingleUI<RankGodWeaponPelletTips> {
public:
    /// Each pill adds this much, in percent, to every god weapon.
    static constexpr int EACH_PERCENT = 5;
    /// Its title is this item's name.
    static constexpr int PILL_ITEM = 95000815;

    bool isOtherPlayer = true;
    std::optional<OtherGodWeapons> otherGodInfo;

    void Open(bool isOther, std::optional<OtherGodWeapons> other);

private:
    using CoreUI::Open;
    void init() override { coversModels = true; }
    void onUIReady() override;
    void delaySetPosition() override { setPosition(POSITION.x, POSITION.y); }
    void onOpened() override;

    static constexpr Vec2 POSITION{-180, 400};

    void refreshData();
    void refreshSelfData();
    void addRow(int32_t id, int32_t pills);

    PelletRows rows_;
};

}  // namespace jade
