#pragma once

#include <optional>

#include "core/logic/logic_base.h"
#include "core/lua/lua_hook.h"
#include "core/ordered_map.h"
#include "items/equip/forge_type.h"
#include "items/equip/worn_set.h"
#include "items/model/item_const.h"
#include "items/model/item_info.h"
#include "items/model/item_positions.h"
#include "meta/achievements/fight_power_watch.h"

namespace jade {

class EquipAttribute;
class GodStoneAttribute;
class GoodsLogic;
class ItemGridAttribute;
class ItemStorageLogic;
struct ActionInfo;
struct EquipForgeAction;
struct EquipPartInfo;

/// Items by id, in the order in which they came.
using ItemTable = OrderedMap<uint64_t, Ref<ItemInfo>>;

/// The client's mirror of the items that the server owns, what can be asked of it, and the requests that change it.
/// No request changes a table: only the server's reports do, through ItemInfoLogic, ItemActionLogic and
/// ItemStorageLogic. Follow them with ItemEvents.
class ItemLogic final : public LogicBase, public ItemPositions {
public:
    // The two grids, as requests and replies number them
    static constexpr int GRID_PACKAGE = 1;
    static constexpr int GRID_STORAGE = 2;

    // When a refusal shows the bag-full tip
    static constexpr int TIPS_RATE_LIMITED = -1;
    static constexpr int TIPS_ALWAYS = 1;

    // Item types
    static constexpr uint32_t ITEM_UN_LOCK = 95000001;
    static constexpr uint32_t NORMAL_STONE_TYPE_ID = 95000005;
    static constexpr uint32_t GODSTONE_STRENGTH_ITEMID = 95000011;
    static constexpr uint32_t GODSTONE_ADDITION_ITEMID = 95000012;
    static constexpr uint32_t GODSTONE_DIVINATION_ITEMID = 95000303;
    static constexpr uint32_t GODWEAPON_ITEMS_STARTID = 95001001;
    static constexpr uint32_t GODWEAPON_ITEMS_ENDID = 95001011;
    static constexpr uint32_t GODWEAPON_ITEMS_UPGRADE = 95000004;
    static constexpr uint32_t PET_ITEMS_UPGRADE = 95001153;
    static constexpr auto& ITEM_MEDICINE_TYPE = ItemConst::ITEM_MEDICINE_TYPE;
    static constexpr std::array<uint32_t, 6> ITEM_BANK_TYPE{40012001, 40012002, 40013003, 40013004, 40014005, 40015006};

    /// The gold that stands in for one missing key.
    static constexpr int KEY_PRICE = 5;
    static constexpr int PROPERTY_RANDOM_COUNT_MAX = 255;
    static constexpr int EQUIP_ENCHANTSUIT_LEVELBASE = 2;
    static constexpr float GODSTONE_ADDITION_RATE = 0.01f;
    static constexpr uint32_t EQUIP_MAX_LEVEL = 120;
    /// From how many pieces, and up to how many, an equipment set gives bonuses.
    static constexpr int EQUIP_ACTIVESUIT_MIN = 2;
    static constexpr int EQUIP_ACTIVESUIT_MAX = ItemInfo::EQUIPSUIT_MAX_COUNT;

    // Deification types
    static constexpr int TO_GOLD_ZHUQUE = 1;
    static constexpr int TO_GOLD_XUANWU = 2;
    static constexpr int TO_GOLD_BAIHU = 3;
    static constexpr int TO_GOLD_QINLONG = 4;

    // The bits of a word of `extractionData`, and the slots that they speak of
    static constexpr int EXTRACTION_TYPE_COLOR = 1;
    static constexpr int EXTRACTION_TYPE_ITEM = 2;
    static constexpr int EXTRACTION_TYPE_RIDE = 4;
    static constexpr int EXTRACTION_TYPE_EQUIP = 8;
    static constexpr std::array<uint32_t, 8> EXTRACTION_POSITION_EQUIP{1, 2, 3, 4, 5, 6, 9, 12};
    static constexpr std::array<uint32_t, 4> EXTRACTION_POSITION_ITEM{7, 8, 10, 11};
    static constexpr std::array<uint32_t, 4> EXTRACTION_POSITION_RIDE{16, 17, 18, 19};
    static constexpr std::array<int, 4> DEFAULT_EXTRACTION{EXTRACTION_TYPE_EQUIP, 0, 0, 0};

    static inline Handle<ItemLogic> instance;

    // The tables. An item is the same object in all that hold it.

    /// All of the hero's items, but for those in storage that only its list has told of.
    ItemTable itemOwn;
    ItemTable itemPack;
    ItemTable itemStorage;
    /// By owner: the hero, and the players whose equipment was asked for. Read it with wornBy().
    std::map<uint64_t, WornSet> equipedItem;
    /// By owner: single items of other players.
    std::map<uint64_t, ItemTable> otherEquipedItem;
    /// The templates of the shop's goods; null for a type that has none.
    std::vector<Ref<Row>> itemShop;
    /// What can be bought back, newest first.
    std::vector<Ref<ItemInfo>> itemShopOwn;
    ItemTable xianmengDepotItems;
    ItemTable xianmengDepotEquips;
    ItemTable xianmengExchangeItems;

    /// The four suit nodes are its members, and the god stones' node a part.
    Ref<EquipAttribute> equipAttribute;
    /// The achievement that the worn equipment's fight power counts towards.
    static constexpr int equipAchieveType = 10218;
    Ref<GodStoneAttribute> godStoneAttribute;
    Ref<ItemGridAttribute> itemGridAttribute;

    /// What the bag's windows are told, each time before the matching event of ItemEvents.
    struct Bag {
        Signal<Ref<ItemInfo>> added, updated, dropped;
        /// For the slots up to 19. The piece's `position` is that slot, also when it is taken off or destroyed.
        Signal<Ref<ItemInfo>> equipped, unequipped;
        /// The open slots of a grid, or the bag's countdown, have changed.
        Signal<int> slotsChanged;
        /// `IsShowExtractionNotify` has been worked out again.
        Signal<> redPointChecked;
    } bag;

    /// What the rules ask of the growth features; each sets its own in `init`. Unset, the hero has nothing of it.
    struct Growth {
        /// Special kind 5 is spare when CheckUnrealMaxStar says so, kind 8 when the skin is owned.
        Callback<bool()> hasMount;
        Callback<int()> mountLevel;
        /// Special kind 4 is spare when CheckWingSpecialUnrealMaxStar says so, kind 7 when the skin is owned.
        Callback<int()> wingLevel;
        /// By the kind of a special use: whether the hero has no more need of what such an item gives.
        std::map<int, Callback<bool(int target)>> isSpare;
        /// Exchanges the used special items that name an owned god weapon; special kind 1 is spare when it is owned.
        Callback<void(int godWeapon, uint32_t amount)> changeUpgradeStarStone;
    } growth;

    // Counting and looking up, in the bag (item_logic.cpp)

    /// Over all stacks. For a virtual item, the hero's currency.
    uint32_t CheckItemCountInPackage(int itemTypeID) const;
    static uint32_t CheckSpecialItemCount(uint32_t id);
    /// Of one stack.
    uint32_t checkItemCountInPackage2(uint64_t itemID) const;
    /// The first of that type, or null; the second passes over what has expired.
    Ref<ItemInfo> GetItemByType(uint32_t itemTypeID) const;
    Ref<ItemInfo> GetItemUnDisabaleByType(uint32_t itemTypeID) const;
    /// How many free slots this amount needs.
    uint32_t checkItemNeedCount(uint32_t itemTypeID, uint32_t amount) const;
    bool CheckItemCanPutInPackage(uint32_t itemTypeID, uint32_t amount, bool needTips);
    /// Whether that many slots are free.
    bool CheckPackageCount(int count, bool needTips = true, int tipsType = TIPS_RATE_LIMITED);
    /// The open slots of a grid have changed.
    void UpdateCount(int grid);
    /// Null when the table has no such item.
    static Ref<ItemInfo> find(const ItemTable& table, uint64_t itemID);

    // Using, dropping and arranging (item_logic_use.cpp)

    /// Answers whether it has dealt with the use.
    using UseHandler = Callback<bool(const Ref<ItemInfo>& item, uint64_t targetID, int number)>;

    /// The one way to use or wear an item. The target is usually the hero.
    void UseItem(const Ref<ItemInfo>& item, uint64_t targetID, int number = 1);
    void BatchUseItem(const Ref<ItemInfo>& item, uint64_t targetID);
    /// Opens the quick-use window.
    void FastUseItem(const Ref<ItemInfo>& item, uint64_t targetID);
    /// Skips all checks but those of the room and the gold that opening the item takes.
    void useItemImmediately(uint64_t itemID, uint64_t targetID, const Ref<Row>& itemData);
    /// The first handler of a type stays.
    void RegisiterUseItem(int itemTypeID, const UseHandler& handler);
    static bool IsMyProfession(const Ref<ItemInfo>& item);
    static void DropItem(const Ref<ItemInfo>& item);
    /// One step of arranging a grid: asks to merge two stacks. False, which ends the arranging, when there are none,
    /// or when the server has left those of the last step as they were.
    bool AutoOverlapItem(int grid);
    static void overlapItem(const Ref<ItemInfo>& source, const Ref<ItemInfo>& target);

    // Reminders (item_logic_reminders.cpp)

    /// Offers a received item for use, when its template asks for that.
    void itemcountAdd(const Ref<ItemInfo>& item);
    /// Offers a piece to wear, when it is better.
    void checkEquipNeedNotify(const Ref<ItemInfo>& item);
    /// Whether the hero may wear the piece.
    bool CheckEquipItem(const Ref<ItemInfo>& item, bool showMessage) const;
    /// Whether the hero may wear it, and it beats what is in its slot.
    bool CheckEquip(const Ref<ItemInfo>& item) const;
    /// Whether the offer of one piece, or of one stack, gives way to that of another.
    static bool checkEquipRemindReplace(const Ref<ItemInfo>& queued, const Ref<ItemInfo>& incoming);
    static bool checkReplace(const Ref<ItemInfo>& queued, const Ref<ItemInfo>& incoming);

    // Storage and the shop (item_logic_trade.cpp)

    /// Asks once a login.
    void QueryStorage();
    void PutItemInStorage(const Ref<ItemInfo>& itemInfo);
    void GetItemFromStorage(const Ref<ItemInfo>& itemInfoStorage);
    /// These empty `itemShop` and `itemShopOwn`, and ask for them again.
    void QueryShopItems();
    void QueryMyShopItems();
    /// Prices are copper for one.
    /// Whether the ingot mall sells this item type.
    static bool checkItemIsInShop(int itemId);
    void BuyItem(uint32_t itemTypeID, uint32_t amount, int price);
    void BuyItemOwn(uint64_t id, uint32_t amount, uint32_t price);
    void SellItem(const Ref<ItemInfo>& item);

    // Unlocking slots (item_logic_unlock.cpp)

    /// The server time at which the bag's next slot can be opened for nothing; -1 without a countdown.
    int64_t packageLockTime = -1;
    /// Asks the player whether to open a grid's slots up to this one, counted from 1.
    void OpenMasterKey(int grid, int targetIndex);

    // Worn sets (item_logic_sets.cpp). The owner 0 is the hero.

    /// Empty for an owner of whom nothing is known.
    const WornSet& wornBy(uint64_t ownerID = 0) const;
    /// Null for an empty slot.
    Ref<ItemInfo> wornAt(uint32_t slot, uint64_t ownerID = 0) const;
    bool IsEquipPosition(uint64_t ownerID, int position) const;
    /// Whether it is one of the sixteen slots that carry levels.
    static bool CheckIsEquipPosition(int position);
    static bool IsYuanGodEquipType(int itemTypeID);
    static bool IsGodSwordEquipType(int itemTypeID);

    /// `strengthSuit.levelOf(wornBy(id))`; see LevelSuit for their steps and counts.
    static constexpr LevelSuit strengthSuit{LevelSuit::Kind::Strengthen};
    static constexpr LevelSuit additionSuit{LevelSuit::Kind::Addition};
    static constexpr LevelSuit blessSuit{LevelSuit::Kind::Bless};

    int GetEquipStrengthSuitLevel(uint64_t ownerID = 0) const { return strengthSuit.levelOf(wornBy(ownerID)); }
    int GetEquipAddSuitLevel(uint64_t ownerID = 0) const { return additionSuit.levelOf(wornBy(ownerID)); }
    int GetEquipBlessSuitLevel(uint64_t ownerID = 0) const { return blessSuit.levelOf(wornBy(ownerID)); }
    static int GetStrengthSuitlevel(int level) { return strengthSuit.stepAt(level); }
    static int GetAddSuitlevel(int level) { return additionSuit.stepAt(level); }
    static int GetBlessSuitlevel(int level) { return blessSuit.stepAt(level); }
    static int GetNextStrengthSuitlevel(int step) { return strengthSuit.stepAfter(step); }
    static int GetNextAddSuitlevel(int step) { return additionSuit.stepAfter(step); }
    static int GetNextBlessSuitlevel(int step) { return blessSuit.stepAfter(step); }
    int GetEquipCountByStrength(uint64_t ownerID, int level) const;
    int GetEquipCountByAdd(uint64_t ownerID, int level) const;
    int GetEquipCountByBless(uint64_t ownerID, int level) const;

    /// How many pieces carry a deification of this type.
    int GetTogoldSuitLevel(uint64_t ownerID, int type) const { return WornSets::countDeified(wornBy(ownerID), type); }
    int GetEquipedCountByColor(uint32_t color) const { return WornSets::countByColor(wornBy(), color); }
    /// How many random properties the colours of the hero's pieces have opened.
    uint32_t equipPropertyCount() const { return WornSets::countOpenProperties(wornBy()); }
    uint32_t GetEquipSuitId(uint64_t ownerID, uint32_t slot) const;
    uint32_t GetEquipSuitCount(uint64_t ownerID, uint32_t suitID) const;

    /// The lowest level of the hero's sixteen slots, and how many god stones that lets the hero use.
    static int GetPartsStrengthLevel();
    static int GetPartsAdditionLevel();
    static int GetStrengthGodStoneMaxUsedNum();
    static int GetAdditionGodStoneMaxUsedNum();
    static int GetGodStoneStrengthPartProperty(int slot, int usedNum);

    /// Gives a piece that the hero has put on the levels of its slot; those of other owners keep their own.
    void EquipBuildProperty(const Ref<ItemInfo>& item);
    /// Gives the hero's piece the ids of the gems in its slot's holes, hole 5 first.
    void EquipBuildGems(const Ref<ItemInfo>& item);
    /// Gives the hero's piece the changed levels of its slot, and announces each change.
    void EquipBuildPartProperpty(int slot);
    static void EquipReleaseProperty(const Ref<ItemInfo>& item);
    /// A piece was put on or taken off.
    void markWornChanged();

    /// Each takes the text that the server keeps of the last announced value, and announces a rise above it.
    void OnEquipPropertyCount(const std::string& stored);
    void OnEquipStrengthSuitLevel(const std::string& stored);
    void OnEquipAdditionSuitLevel(const std::string& stored);
    void OnEquipBlessSuitLevel(const std::string& stored);

    /// Drops what is not equipment.
    void AddOtherPlayerEquips(const ItemInfoActionInfo& action);
    /// The first is answered with ITEM_OTHER_ITEM, the others to the scripts.
    static void RequestOtherEquipInfo(uint64_t itemID, uint64_t ownerID);
    static void RequestOtherYuanGodEquipInfo(uint64_t itemID, uint64_t ownerID);
    static void RequestOtherGodSwordEquipInfo(uint64_t itemID, uint64_t ownerID);

    // Red points (item_logic_red_points.cpp)

    /// As of the last check: enough pieces wait to be extracted.
    bool IsShowExtractionNotify = false;
    /// Has the check run within a second.
    void onCheckEquipNotify();
    void CheckEquipNotify();
    /// Whether some worn piece, or this one, can be improved that way now.
    bool CheckCanUpgradeEquipByForgeType(FORGE_TYPE type) const;
    bool CheckCanUpgradeEquipBy(FORGE_TYPE type, const Ref<ItemInfo>& item, const EquipPartInfo& part) const;
    /// Whether the bag holds that god stone and the hero may use another.
    bool CheckGodStoneRedPoint(uint32_t itemTypeID) const;

    // The forge (item_logic_forge.cpp). A request that answers true has gone out.

    int usedStrengthStoneNum = 0;
    int usedAdditionStoneNum = 0;
    int starDust = 0;
    /// The essence: the server's word without a sign, held wider so that no amount of it reads as a debt.
    int64_t spirit = 0;
    /// What is extracted automatically: a word each for green, blue, purple and orange.
    std::array<int, 4> extractionData = DEFAULT_EXTRACTION;
    /// Lets `Add` show one refusal.
    bool isNeedShowAddtionErrorMessage = true;

    /// Whether the bag holds the amount that one column of a row names of the item that another does.
    bool holds(const Ref<Row>& row, std::string_view itemColumn, std::string_view amountColumn) const;
    /// The highest level of a kind, "smax" or "amax", that a piece lets its slot have.
    static int64_t levelCap(const ItemInfo& piece, std::string_view column);

    bool Strengthen(const Ref<ItemInfo>& item, bool isAutoBuy, uint64_t protectItemID);
    bool Add(uint32_t slot);
    static bool Bless(int slot);
    /// Raises a piece's level, or else its quality.
    bool DoChange(const Ref<ItemInfo>& item, bool isLevelUpgrade);
    static void TransferItem(uint64_t wornID, uint64_t packedID);
    static void ExtractionItem(uint64_t itemID, int type);
    /// Whether the settings let the piece go. With `keepBetter`, never one that beats the worn piece.
    bool GetCanExtraction(const Ref<ItemInfo>& item, bool keepBetter) const;
    /// Whether the scripts hold it back.
    bool CheckBeastKunEquipExtraction(const Ref<ItemInfo>& item) const;
    void UpdateExtractionData(const std::string& stored);
    void SaveExtractionData() const;

    /// The row of a piece in the tables of both upgrades, and the id that each upgrade leads to.
    static int GetChangeColorId(uint32_t color, uint32_t level);
    static int GetEquipColorChangeId(int id);
    static int GetEquipLevelChangeId(int id) { return id + 1; }
    /// The colour, and the least level, of a piece that takes a quality upgrade; 0 for the other types.
    static uint32_t GetUpgradeQualityTargetColorBy(FORGE_TYPE type);
    static uint32_t GetUpgradeQualityTargetLevelBy(FORGE_TYPE type);

private:
    /// Two stacks that were asked to merge, as they were then.
    struct Merge {
        uint64_t sourceID, targetID;
        uint32_t sourceAmount, targetAmount;
        bool operator==(const Merge&) const = default;
    };

    void init() override;
    void LoginOK() override;
    // An unlock asked before the connection dropped is answered no more. A reconnect after a completed login
    // confirms no login again, so this cannot wait for that.
    void initReConnect() override;
    void onRelogin() override;
    void listenForChanges();

    bool specailUseHandle(const Ref<ItemInfo>& item, uint64_t targetID, int number);
    std::string refusalOf(const ItemInfo& item) const;
    void useLinkItem(int funID, const Ref<ItemInfo>& item, uint64_t targetID);
    void useFromBag(const Ref<ItemInfo>& item, uint64_t targetID);

    void onMasterKey(const ActionInfo& action);
    bool isNextSlotFree(int grid) const;
    /// Unlock requests on their way, one slot each: until they are answered the open count is behind, and a second
    /// confirmation would open as many slots again beyond the one clicked.
    int unlocksAsked_ = 0;
    void onConfirmOpenMasterKey(int grid, int targetIndex, int keysNeeded, int gold, const std::string& gains);

    void saveCurrentSuitLevel() const;

    bool hasPiecesToExtract() const;
    bool canUpgradeQuality(FORGE_TYPE type, const ItemInfo& piece) const;
    bool canUpgradeLevel(const ItemInfo& piece) const;
    bool mayUseGodStone(uint32_t itemTypeID) const;

    void onEquipForge(const EquipForgeAction& reply);
    void onGodStone(const EquipForgeAction& reply);

    Ref<GoodsLogic> goodsLogic_;
    Ref<ItemStorageLogic> storageLogic_;
    std::map<int, UseHandler> userItemHandlers_;
    std::optional<Merge> lastMerge_;
    bool isQueryStorage_ = false;

    Timer delayCheck_;
    void onEquipAttriChange();
    /// A burst of changes to the worn equipment makes one report, once it has settled.
    Ref<FightPowerWatch> equipPowerWatch_ = make<FightPowerWatch>(equipAchieveType);
    bool equipPowerListening_ = false;
    /// While it runs, the rate-limited bag-full tip stays silent.
    Timer fullTipPause_;

    LuaHook luaWorldLogicUseItem_{"WorldLogicUseItemLua"};
    LuaHook luaWorldLogicUseSpecailItem_{"WorldLogicUseSpecailItemLua"};
    LuaHook luaCheckBeastKunEquipExtraction_{"CheckBeastKunEquipCanExtraction"};
};

}  // namespace jade
