#pragma once

#include <map>

#include "core/logic/logic_base.h"
#include "core/ordered_map.h"
#include "core/value.h"

namespace jade {

class FashionDressAttribute;
class FashionDressInfo;
class ItemInfo;
class RemindData;
struct ActionInfo;

/// The hero's dresses as the server lists them, the worn one and whether it is hidden. Requests go as action 2091;
/// the list comes as string 3068.
class FashionDressLogic final : public LogicBase {
public:
    static constexpr int ACTION_DRESS_TYPE_QUERY = 1;
    static constexpr int ACTION_DRESS_TYPE_EQUIP = 2;
    static constexpr int ACTION_DRESS_TYPE_QUERY_EQUIP = 3;
    static constexpr int ACTION_DRESS_TYPE_COMBINE = 4;
    static constexpr int ACTION_DRESS_TYPE_ACTIVE_POSITION = 5;
    static constexpr int ACTION_DRESS_TYPE_DEACTIVE_POSITION = 6;
    static constexpr int ACTION_DRESS_TYPE_HIDE = 7;
    static constexpr int FASHION_DRESS_OPEN_LEV = 43;
    static constexpr int SORTTYPE_UPSTAR = 1;
    static constexpr int SORTTYPE_QUVARDENBANG = 2;
    static constexpr int SORTTYPE_ACTIVITY = 3;

    static inline Handle<FashionDressLogic> instance;

    /// How many dresses the collection counts to.
    uint32_t maxFahsionCount = 23;
    OrderedMap<int32_t, Ref<FashionDressInfo>> myDress;
    int32_t myEquipDressID = 0;
    bool isDressHiding = false;
    Ref<FashionDressAttribute> dressAttribute;
    /// Numbers of complete dresses at which a suit is reached, in table order.
    std::vector<int32_t> dressSuitList;

    /// The worn dress's id in decimal, as the hero's model takes it; "0" for none.
    static std::string wornDressID();

    void EquipDress(int32_t id);
    /// For scripts: shows the hero's ordinary clothes over the worn dress, or the dress again.
    void hideDress(bool value);
    static bool IsFashionDressItem(const Ref<ItemInfo>& item);
    static bool isBaseFashionDressItem(const Ref<ItemInfo>& item) { return IsFashionDressItem(item); }
    Ref<FashionDressInfo> SelectedDressInfo() const;
    Ref<FashionDressInfo> dressOf(int32_t id) const;
    int getDressCount() const;
    bool getIsActiveById(int32_t id) const;
    /// 1: the suit reached; 2: the next one (the last, once that is reached).
    std::map<int, Ref<Row>> getDressSuit();

    void activePosition(const ValueList& params);
    void ActivePosition(const Ref<ItemInfo>& item, uint64_t targetID, int32_t dressID);

private:
    void init() override;
    void initLogin() override;
    void initReConnect() override;
    void onRelogin() override;

    void query();
    void onActionFashionDress(const ActionInfo& action);
    void OnMyDressQueried(const std::string& text);
    void showRemind(const Ref<ItemInfo>& item);
    static bool checkRemindReplace(const Ref<RemindData>& waiting, const Ref<RemindData>& incoming);
    void initDressSuitList();
    void delayShowRemind(const Ref<ItemInfo>& item);
    void delayUpdateDressAttribute();
    void onWorn(const ActionInfo& action);
    void onPartActivated(const ActionInfo& action, bool panelOpen);
    void raiseClothesChange();

    Timer timerID_;
    Timer delayUpdateAttrTimer_;
};

}  // namespace jade
