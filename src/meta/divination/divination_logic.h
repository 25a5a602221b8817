#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "core/logic/logic_base.h"
#include "core/lua/lua_hook.h"

namespace jade {

struct ActionInfo;
struct LuckyListAction;
struct LuckyListInfo;
class DivinationPanel;
class ItemInfo;

/// One prize of the last draw, as the server sends it.
struct DivinationResultItem {
    int32_t itemtype = 0;
    uint64_t itemid = 0;
    int32_t index = 0;
};

/// One row of the preview: the prizes for a range of hero levels, lower bound included.
struct PreviewItemData {
    static constexpr int PREVIEW_ITEM_COUNT = 32;

    int32_t id = 0;
    int32_t levelMin = 0;
    int32_t levelMax = 0;
    /// By position, from position 1; 0 where there is no prize.
    std::array<uint64_t, PREVIEW_ITEM_COUNT> posArray{};

    std::string toString() const;
};

/// The divination lottery: the draws, paid with divination boxes or ingots; the prizes kept in the divination storage
/// until they are taken into the bag; the shop score the draws earn; and the lists of recent notable draws.
class DivinationLogic final : public LogicBase {
public:
    static constexpr uint32_t TICKET_ITEM = 95000303;
    /// Ingots for each missing box.
    static constexpr int DIVINATION_NEED = 20;
    static constexpr int DIVINATION_ONE = 1, DIVINATION_TEN = 10;
    static constexpr int STORAGE_MAX_COUNT = 108;
    static constexpr int PREVIEW_ITEM_COUNT = PreviewItemData::PREVIEW_ITEM_COUNT;
    static constexpr int LUCKY_LINE_COUNT = 20;
    /// The kinds of shop request: ask for the score, buy one.
    static constexpr int SHOP_SCORE = 1, SHOP_BUY = 2;
    /// The lucky lists asked for: the world's and the hero's own.
    static constexpr int MESSAGE_WORLD = 2, MESSAGE_SELF = 3;
    /// Each storage request lists this many slots from its start.
    static constexpr int PACK_PAGE = 20;
    static constexpr int luckyTypeEx = 103, luckyType = 104, luckSelfType = 170;

    static inline Handle<DivinationLogic> instance;

    int64_t ShopScore() const { return shopScore_; }
    /// Divination boxes in the bag.
    uint32_t Ticket() const { return ticket_; }
    const std::vector<DivinationResultItem>& divinationResultList() const { return _divinationResultList; }
    const std::map<uint64_t, Ref<ItemInfo>>& packMap() const { return _packMap; }
    /// The stored items in the order of their ids.
    std::vector<Ref<ItemInfo>> pack() const;
    /// Lines of the last complete own list, oldest first.
    std::vector<std::string> selfLines() const;
    const std::vector<std::string>& luckySuperLines() const { return luckySuperStr; }
    const std::vector<LuckyListInfo>& luckActionArrEx() const { return _luckActionArrEx; }
    /// The last draw gave a rare prize.
    bool hasGoodItem = false;

    /// The open divination panel, or null.
    Ref<DivinationPanel> divinationDialog() const;

    void RequestDivinationOne(bool isAutoBuy = false);
    void RequestDivinationTen(bool isAutoBuy = false);
    /// Sends a draw; with the ingot test, one that the ingots cannot pay for is refused.
    void onConfirmBuy_TICKET_ITEM(int count, bool isJudgeMoney);
    void onBtnClickBuyOne(bool clickResult);
    void onBtnClickBuyTen(bool clickResult);
    void onCheckBox(bool isNotShowNextTimes);
    /// Whether a paid draw goes ahead without asking: the inverse of the system setting.
    bool IsNotShowComfirmTips() const;
    void setIsNotShowComfirmTips(bool skip);

    void QueryDivinationPack();
    /// A purchase (type 2) needs a free bag slot, and says so when there is none.
    void QueryDivinationShop(int type, int index, int itemid);
    void queryDivinationMessage(int type);
    void RequestOutItem(uint64_t itemid);
    void RequestOutItemAll();

    void onDivinationString(const std::string& str);
    void onShopScore(const ActionInfo& info);
    void onLuckyAction(const LuckyListAction& info);
    void onLuckyActionEx(const LuckyListAction& info);
    void onUpdateItem(const Ref<ItemInfo>& item);
    void onOutItem(uint64_t itemid);
    void UpdateDivinationNotic();

    /// "[colour]name[-]" of an item type.
    static std::string GetItemNameWithColor(int64_t id);
    void ReadAllPreviewItemDatas();
    /// The row of the hero's level; null without rows.
    const PreviewItemData* GetPreviewItemDatas() const;

private:
    void init() override;
    void onRelogin() override;
    void LoginOK() override;

    void onItemCountChange(const Ref<ItemInfo>& item);
    void onLuckyList(const LuckyListAction& info);
    /// The welfare hall's tab shows a red point while boxes or prizes wait.
    void refreshHallNotice();
    /// Makes the open panel's draw buttons ready again.
    void resetButtons();
    void request(int count, int storedLimit, int boxesNeeded, const std::string& question,
                 void (DivinationLogic::*answer)(bool));
    std::string lineOf(const LuckyListInfo& entry, bool super) const;

    std::optional<std::map<int32_t, PreviewItemData>> _allPreviewItemDataDict;
    /// The preview rows' ids in the order read.
    std::vector<int32_t> readOrder_;
    std::vector<DivinationResultItem> _divinationResultList;
    int64_t shopScore_ = 0;
    uint32_t ticket_ = 0;
    /// Lines of the world list being received.
    std::optional<std::deque<std::string>> _luckQueue1;
    /// Lines of the last complete own list.
    std::optional<std::deque<std::string>> _luckSelfQueue1;
    /// Lines of the own list being received.
    std::optional<std::deque<std::string>> SelfQueue1Cache;
    /// Lines of the super list being received.
    std::optional<std::deque<std::string>> luckySuper;
    std::vector<std::string> luckySuperStr;
    std::vector<LuckyListInfo> _luckActionArrEx;
    LuaHook luaDivinationNotic{"rideSoulLogic.luaDivinationNotic"};
    LuaHook luaDivinationShowMessage{"luaui70300.showMessage"};
    std::map<uint64_t, Ref<ItemInfo>> _packMap;
};

}  // namespace jade
