#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/logic/logic_base.h"
#include "core/lua/lua_hook.h"
#include "items/equip/equip_part_logic.h"
#include "meta/profile/other_records.h"

namespace jade {

class ItemInfo;

namespace ProfileEvents {
/// Another player's base information has arrived: the kind (1) and the record.
inline constexpr Event<int, OtherBaseInfoAction> OTHER_INFO{"otherInfo"};
}  // namespace ProfileEvents

/// Other players' data, asked for by kind and kept until the next answer; the profiles' dialog and panels; the
/// weapon and cloth models of any player; and the hero's PK mode under the rule of the current map.
class ProfileLogic final : public LogicBase {
public:
    /// How many players' base information is kept.
    static constexpr size_t RECENT_PLAYERS = 5;

    static inline Handle<ProfileLogic> instance;

    // The latest record of each kind, whoever it belongs to. The overloads with an id give it only when it was
    // asked for that player: a record of someone else is no record of them.

    const std::optional<OtherBaseInfoAction>& OtherPlayerBaseInfo() const { return otherPlayerBaseInfo_; }
    const std::optional<OtherSpecial>& GetOtherSpecial() const { return otherPlayerSpecial_.record; }
    const std::optional<OtherRides>& GetOtherRides() const { return otherPlayerRides_.record; }
    const std::optional<OtherWing>& GetOtherWing() const { return otherPlayerWings_.record; }
    const std::optional<OtherPet>& GetOtherPet() const { return otherPlayerPet_.record; }
    const std::optional<OtherGodWeapons>& GetOtherGodWeapons() const { return otherPlayerGodWeapon_.record; }
    const std::optional<OtherHallows>& GetOtherHallows() const { return otherPlayerHallows_.record; }
    const std::optional<OtherFashionDress>& GetOtherFashionDress() const { return otherPlayerFashion_.record; }
    const OtherSpecial* GetOtherSpecial(uint64_t playerID) const { return otherPlayerSpecial_.of(playerID); }
    const OtherRides* GetOtherRides(uint64_t playerID) const { return otherPlayerRides_.of(playerID); }
    const OtherWing* GetOtherWing(uint64_t playerID) const { return otherPlayerWings_.of(playerID); }
    const OtherPet* GetOtherPet(uint64_t playerID) const { return otherPlayerPet_.of(playerID); }
    const OtherGodWeapons* GetOtherGodWeapons(uint64_t playerID) const { return otherPlayerGodWeapon_.of(playerID); }
    const OtherHallows* GetOtherHallows(uint64_t playerID) const { return otherPlayerHallows_.of(playerID); }
    const OtherFashionDress* GetOtherFashionDress(uint64_t playerID) const { return otherPlayerFashion_.of(playerID); }

    /// The base information of the last players asked for, oldest first.
    const std::vector<OtherBaseInfoAction>& otherPlayers() const { return otherPlayers_; }
    const OtherBaseInfoAction* GetOtherPlayer(uint64_t playerID) const;
    int FindOtherPlayerIndex(uint64_t playerID) const;

    /// The enhancement levels of the last other player whose equipment arrived, by slot.
    std::map<uint32_t, EquipPartInfo> otherPlayerEquipPart;
    /// The gem types of the last other player whose gems arrived, by slot; slot 0 holds that player's id.
    std::map<uint32_t, std::vector<uint64_t>> otherPlayerGems;

    // Queries; the answers come back through the Update operations below.

    void RequestOtherPlayerInfo(uint64_t targetID, bool isCrossServer = false);
    /// The gems first: the equipment takes only the gems that arrived before it.
    void RequestOtherAllEquipInfo(uint64_t targetID, uint64_t param = 0, bool isCrossServer = false);
    void RequestOtherGangInfo(uint64_t targetID, bool isCrossServer = false);
    void RequestOtherGodWeaponInfo(uint64_t targetID, bool isCrossServer = false);
    void RequestOtherHallowsInfo(uint64_t targetID, bool isCrossServer = false);
    void RequestOtherWingInfo(uint64_t targetID, bool isCrossServer = false);
    void RequestOtherRideInfo(uint64_t targetID, bool isCrossServer = false);
    void RequestOtherPetInfo(uint64_t targetID, bool isCrossServer = false);
    void RequestOtherFashionDressInfo(uint64_t targetID, bool isCrossServer = false);
    void RequestOtherSpecial(uint64_t targetID, bool isCrossServer = false);
    void RequestOtherYuangodInfo(uint64_t targetID, bool isCrossServer = false);
    void RequestOtherGodSwordInfo(uint64_t targetID, bool isCrossServer = false);
    void RequestOtherHaloInfo(uint64_t targetID, bool isCrossServer = false);
    void RequestOtherGodBookInfo(uint64_t targetID, bool isCrossServer = false);
    void RequestRankSelfInfo(uint64_t targetID, uint64_t rankType, bool isCrossServer = false,
                             bool useCrossType = false, int crossType = 0);
    void RequestOtherGodArmsInfo(uint64_t targetID, bool isCrossServer = false);
    void RequestOtherDaoyinInfo(uint64_t targetID, uint64_t daoyinID, bool isCrossServer = false);
    void RequestOtherResonanceInfo(uint64_t targetID, bool isCrossServer = false);

    // The answers

    void UpdateOtherPlayerInfo(const OtherBaseInfoAction& info);
    void UpdateOtherPlayerEquipsInfo(const std::vector<OtherEquips>& equips);
    void UpdateOtherPlayerGodWeaponsInfo(const OtherGodWeapons& godweapons);
    void UpdateOtherPlayerHallows(const OtherHallows& hallows);
    void UpdateOtherPlayerWings(const OtherWing& otherWing);
    void UpdateOtherPlayerRides(const OtherRides& otherRides);
    void UpdateOtherPlayerPet(const OtherPet& info);
    void UpdateOtherPlayerFashion(const OtherFashionDress& fashion);
    void UpdateOtherGemsInfo(const std::vector<OtherGemStone>& gems);
    void UpdateOtherPlayerSpecical(const OtherSpecial& info);

    /// Forgets the latest base information and the seven parts; the recent players, slots and gems stay.
    void ClearOtherPlayerData();

    /// Asks the server, unless the map forces another mode. The hero's changes when the answer comes.
    static void ChangePKMode(int pkMode, bool needNotify);

    /// A row of the weapon models; 0 for empty hands.
    uint32_t GetPlayerWeaponRID(uint64_t userID);
    /// A suit; "0" is the plain one. Another player's shown fashion dress takes the place of the worn cloth.
    std::string GetPlayerClothRID(uint64_t id) const;

    /// Whether a part of the profile may open for that player; tells the player why not.
    bool CheckOtherSystemOpenCondition(int gameFunID, uint64_t playerID);
    static void openProfileOtherDialog(uint64_t roleID, bool isCrossServer);

private:
    /// The latest record of one kind, and the player it was asked for or carries.
    template <class Record>
    struct Cached {
        std::optional<Record> record;
        uint64_t owner = 0;
        uint64_t askedFor = 0;

        const Record* of(uint64_t playerID) const { return record && owner == playerID ? &*record : nullptr; }
        void keep(const Record& value, uint64_t carried) {
            record = value;
            owner = carried != 0 ? carried : askedFor;
        }
        void clear() { record.reset(), owner = 0; }
    };

    void init() override;
    void initLogin() override;
    void onRelogin() override;

    void request(int kind, uint64_t targetID, uint64_t param, bool isCrossServer);
    void onChangePKMode(const Value& mode);
    void onEquip(const Ref<ItemInfo>& item);
    void lendEquipment(uint64_t owner, const std::vector<OtherEquips>& equips);
    bool checkSelf(int gameFunID) const;
    bool checkOther(int gameFunID, const OtherBaseInfoAction* info) const;

    std::optional<OtherBaseInfoAction> otherPlayerBaseInfo_;
    std::vector<OtherBaseInfoAction> otherPlayers_;
    Cached<OtherSpecial> otherPlayerSpecial_;
    Cached<OtherRides> otherPlayerRides_;
    Cached<OtherWing> otherPlayerWings_;
    Cached<OtherPet> otherPlayerPet_;
    Cached<OtherGodWeapons> otherPlayerGodWeapon_;
    Cached<OtherHallows> otherPlayerHallows_;
    Cached<OtherFashionDress> otherPlayerFashion_;
    LuaHook checkOtherSystemOpenCondition_{"profileLogic.checkOtherSystemOpenCondition"};
};

}  // namespace jade
