#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/logic/logic_base.h"
#include "core/lua/lua_hook.h"
#include "core/time/timer_mgr.h"

namespace jade {

class ItemInfo;
struct ActionInfo;

/// One slot of a collection type: whether the server counts it reached, and whether its award is claimed.
struct GatherItemInfo {
    bool equipedState = false;
    bool gainState = false;
};

/// The equipment collection: up to eight types of twelve slots each, reached by wearing pieces of a colour and level.
/// The server keeps what is reached and claimed; the client keeps, for each colour, the highest level of the hero's
/// pieces it has seen (client-control slot 25), and opens the types by it.
///
/// A type is 1..8; a tab index is type - 1; a slot index is `equipposition` - 1.
class EquipGatherLogic final : public LogicBase {
public:
    static constexpr int EQUIP_GATHER_MSGTYPE_QUERY = 1;
    static constexpr int EQUIP_GATHER_MSGTYPE_GIFT = 2;
    static constexpr int EQUIP_GATHER_MSGTYPE_TITLE = 3;
    static constexpr int EQUIP_GATHER_MSGTYPE_QUERY_POSITION = 4;
    static constexpr int EQUIP_TYPE_COUNT = 8;
    static constexpr int EQUIP_POS_COUNT = 12;
    /// The colours of items, white to god: the keys of the colour-level record.
    static constexpr int COLOR_COUNT = 9;
    /// The statuses of a slot.
    static constexpr int STATUS_CLOSED = 1, STATUS_CLAIMABLE = 2, STATUS_CLAIMED = 3;
    static constexpr int NOTICE_DELAY_MS = 100;
    static constexpr const char* SQL_EQUIPGATHER_PROFESSION =
        "select * from client_equipcollect where profession = ? ORDER BY id ASC";
    static constexpr const char* SQL_EQUIPGATHER_ONLY_TYPE =
        "select distinct type from client_equipcollect ORDER BY type ASC";

    static inline Handle<EquipGatherLogic> instance;
    /// The types of the table, ascending; filled at each first login.
    static inline std::vector<int> EquipGatherTypeList;

    std::array<std::array<GatherItemInfo, EQUIP_POS_COUNT>, EQUIP_TYPE_COUNT> equipGatherDatas{};
    std::array<bool, EQUIP_TYPE_COUNT> equipTitleState{};
    /// The reached masks last read, by entry of the query answer.
    std::array<int64_t, EQUIP_TYPE_COUNT> preEquipedStateData{};
    /// By colour 0..8: the highest required level of the hero's pieces seen. It never falls.
    std::array<int, COLOR_COUNT> equipGatherStatusDict{};

    /// Row `itemPosition` (1..12) of the type, for the hero's profession; null without one.
    static Ref<Row> GetSqlData(int phaseType, int itemPosition);
    bool CheckIsOpen(int phaseType);
    int GetGainStatus(int typeIndex, int equipPosIndex);
    int GetNoticeStatus(int typeIndex);
    int GetAllNoticeStatus();
    int GetFinishCount(int typeIndex) const;
    int GetOpenedTypeCount() const;

    void equipGatherQuery();
    void equipGatherGetGift(int type, int equipPosition);
    void equipGatherGetTitle(int type);

    void onEquipGatherAction(const ActionInfo& info);
    /// The query answer: "type reached claimed award|..." per type.
    void onEquipGatherQuery(const std::string& text);

    void QueryEquipGatherStatus();
    /// Slot 25's text: "colour-level_" for each colour.
    void UpdateEquipGatherStatus(const std::string& text);
    void SaveEquipGatherStatus();
    /// A piece of the hero's that may raise the colour-level record.
    void UpdateTabOpenStatus(const Ref<ItemInfo>& item);

    /// Opens the feature that a function id text names: "id", "id-param" or "id-param-param".
    static bool TryOpenOtherUI(const std::string& funIDText);

private:
    void init() override;
    void initLogin() override;
    void initReConnect() override;
    void LoginOK() override;
    void onRelogin() override;

    void InitType();
    void onItemAdded(const Ref<ItemInfo>& item);
    void onItemEquip(const Ref<ItemInfo>& item);
    void restartNoticeTimer();
    void onNoticeTimer();
    void updateNotice();
    void refreshOpenDialog();
    static std::string statusText();

    static inline std::map<int, Ref<Row>> allTypeData;
    std::map<int, bool> typeOpenStatusDict;
    Timer delayUpdateTabNoticeTimer;
    bool listening_ = false;
    LuaHook luaGetNoticeStatus{"equipGatherLogic.GetNoticeStatus"};
    LuaHook luaGetAllNoticeStatus{"equipGatherLogic.GetAllNoticeStatus"};
};

}  // namespace jade
