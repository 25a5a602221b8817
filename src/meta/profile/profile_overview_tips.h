#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/lua/lua_hook.h"
#include "core/ordered_map.h"
#include "meta/profile/other_records.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace jade {

class ProfileImageNumRender;

/// An appearance, skin or member by its name, and whether the player has it; in the order the caller adds them.
using ActivationMap = OrderedMap<std::string, bool>;

/// One entry of an overview: a name and whether it is activated.
class ProfileCellIsActiveRender final : public Object {
public:
    explicit ProfileCellIsActiveRender(const Ref<Node>& cell);

    void Update(const std::string& name, bool isActive);
    void SetActive(bool isActive);

    Ref<Node> displayObject;

private:
    Ref<Label> txtName;
    Ref<Label> txtValue;
};

/// The widgets that every overview has.
struct ProfileOverviewFields : Fields {
    Field<Label> txtTitle{this, "txtTitle"};
    Field<Button> btnClose{this, "btnClose"};
    Field<Node> closeHandler{this, "closeHandler"};
    Field<Node> objFightPower{this, "objFightPower"};
    Field<Label> txtFightPower{this, "txtFightPower"};
    Field<Label> txtLifeAttr{this, "txtLifeAttr"};
    Field<Label> txtAtkAttr{this, "txtAtkAttr"};
    Field<Label> txtDefAttr{this, "txtDefAttr"};
    Field<Label> txtHitAttr{this, "txtHitAttr"};
    Field<Label> txtDodgeAttr{this, "txtDodgeAttr"};
    Field<Label> txtCritAttr{this, "txtCritAttr"};
    Field<Label> txtCritenacityAttr{this, "txtCritenacityAttr"};
};

struct ProfileCommonOverviewTipFields : ProfileOverviewFields {
    Field<Node> traAllCells{this, "traAllCells"};
    Field<Label> txtTotalActiveCount{this, "txtTotalActiveCount"};
    Field<Sprite> ground{this, "ground"};
};
JADE_FIELDS(ProfileCommonOverviewTipFields, "ProfileCommonOverviewTip");

struct ProfileFashionOverviewTipFields : ProfileOverviewFields {
    Field<Node> traAllCells{this, "traAllCells"};
    Field<Label> txtCollect{this, "txtCollect"};
    Field<Label> txtCurSkin{this, "txtCurSkin"};
    Field<Sprite> ground{this, "ground"};
};
JADE_FIELDS(ProfileFashionOverviewTipFields, "ProfileFashionOverviewTip");

struct ProfileHallowOverviewTipFields : ProfileOverviewFields {};
JADE_FIELDS(ProfileHallowOverviewTipFields, "ProfileHallowOverviewTip");

/// A system's attributes and fight power, and which of its skins or members the player has: god weapons, mounts,
/// wings and pets.
class ProfileCommonOverviewTip final : public PanelOf<ProfileCommonOverviewTipFields>,
                                       public SingleUI<ProfileCommonOverviewTip> {
public:
    void Open(std::string title, OtherAttributeInfo attrInfo, ActivationMap activations);
    void Close() override;

private:
    using CoreUI::Open;
    void init() override { coversModels = true; }
    void onUIReady() override;
    void onOpened() override;

    std::string title;
    std::optional<OtherAttributeInfo> attrInfo;
    std::optional<ActivationMap> DictActive;
    Ref<ProfileImageNumRender> fightPower_;
    std::vector<Ref<ProfileCellIsActiveRender>> cells_;
    int cellHeight_ = 0;
    float shortened_ = 0;  // how much shorter than its template the tip stands now
};

/// The dresses: what is worn, how many are collected, and which of the collection's dresses the player has.
class ProfileFashionOverviewTip final : public PanelOf<ProfileFashionOverviewTipFields>,
                                        public SingleUI<ProfileFashionOverviewTip> {
public:
    /// The dress named when none is worn.
    static constexpr int DEFAULT_DRESS = 17;

    void Open(std::string title, int curDressID, int hasDressCount, OtherAttributeInfo attrInfo,
              ActivationMap activations);
    void Close() override;

private:
    using CoreUI::Open;
    void init() override { coversModels = true; }
    void onUIReady() override;
    void onOpened() override;

    std::string title;
    int curDressID = 0;
    int hasDressCount = 0;
    std::optional<OtherAttributeInfo> attrInfo;
    std::optional<ActivationMap> DictActive;
    Ref<ProfileImageNumRender> fightPower_;
    std::vector<Ref<ProfileCellIsActiveRender>> cells_;
    int cellHeight_ = 0;
    float shortened_ = 0;  // how much shorter than its template the tip stands now
};

/// The hallows' attributes; the scripts may add the rest.
class ProfileHallowOverviewTip final : public PanelOf<ProfileHallowOverviewTipFields>,
                                       public SingleUI<ProfileHallowOverviewTip> {
public:
    static constexpr Vec2 POSITION{-300, 480};

    /// `oth` is another player's hallows, none for the hero's own.
    void Open(std::string title, OtherAttributeInfo attrInfo, std::optional<OtherHallows> oth);
    void Close() override;

private:
    using CoreUI::Open;
    void init() override {
        coversModels = true;
        disposesOnClose = true;
    }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(POSITION.x, POSITION.y); }

    std::string title;
    std::optional<OtherAttributeInfo> attrInfo;
    std::optional<OtherHallows> otherHallows;
    Ref<ProfileImageNumRender> fightPower_;
    LuaHook luaOpenHallowTips{"ProfileHallowTips.onOpenedUpdate"};
};

}  // namespace jade
