#pragma once

#include <vector>

#include "core/logic/logic_base.h"
#include "core/lua/lua_hook.h"

namespace jade {

struct ActionInfo;
struct RankInfo;

/// The server's rank lists. The client ranks nothing: it asks for pages and for the hero's own place, and hands what
/// comes back to the open rank dialog, the seven-day event and the scripts. It keeps no list.
class RankLogic final : public LogicBase {
public:
    // The rank ids of the dialog's lists. Some share a name with a server type of `RankInfo` and differ in value.
    static constexpr int RANK_TYPE_FIGHTPOWER = 101;
    static constexpr int RANK_TYPE_PET = 103;
    static constexpr int RANK_TYPE_RIDE = 104;
    static constexpr int RANK_TYPE_WING = 105;
    static constexpr int RANK_TYPE_FASHIONDRESS = 106;
    static constexpr int RANK_TYPE_GODWEAPON = 107;
    static constexpr int RANK_TYPE_GEM = 108;
    static constexpr int RANK_TYPE_FABLE = 110;
    static constexpr int RANK_TYPE_EQUIP = 115;
    /// The guild level list, which no tab offers; its rows show like the guild fight power list's.
    static constexpr int RANK_TYPE_GANG_LEVEL = 150;
    static constexpr int RANK_TYPE_GANG_FIGHTPOWER = 151;

    // The "group" column of `client_rank`.
    static constexpr int GROUP_TYPE_MAIN = 1;
    static constexpr int GROUP_TYPE_DUPLICATE = 2;
    static constexpr int GROUP_TYPE_OTHERS = 3;

    static inline Handle<RankLogic> instance;

    /// The cross-server activity whose lists the rank views show; 0 is the hero's own server.
    int CrossServerAct = 0;

    /// One page of ten entries of list `type` from rank number `beginIndex`.
    void QueryRankData(int type, int beginIndex, int crossServerActType);
    /// Every page that the list's tab shows; nothing for a list that the dialog does not ask itself.
    void QueryRankDialogData(int rankID);
    void QueryMyRank(int type, int crossServerActType);

    void updateRankInfo(int type, const std::vector<RankInfo>& data, int totalnum);
    void updateMyRankInfo(int64_t type, int64_t rank, int64_t score, int64_t param4);
    /// The own-rank reply of generic action 5: type, rank or 0, score.
    void onMyRankReturnHandler(const ActionInfo& action);
    /// The hero's score in a list as the client knows it; the server's for lists it does not know.
    int64_t getScore(int64_t rankType, int64_t serverScore);

private:
    void init() override;
    void onRelogin() override;
    void onOtherInfo(int kind);

    LuaHook processRankInfoLua_{"processRankInfo"};
};

}  // namespace jade
