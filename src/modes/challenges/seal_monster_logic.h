#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/logic/logic_base.h"

namespace jade {

class RoleMonster;
class Row;
enum class WalkEndType;

/// One seal monster on a field map.
struct SealMonsterInfo {
    int32_t mapID = 0;
    int32_t monsterID = 0;
    int32_t x = 0;
    int32_t y = 0;
};

/// The seal monsters of the six field maps: each stands for a team dungeon that a team of two or more enters through
/// it. This keeps the lists and counts the server reports, walks the hero to one, and offers its dungeon when he
/// reaches it.
class SealMonsterLogic final : public LogicBase {
public:
    static inline Handle<SealMonsterLogic> instance;
    static constexpr std::array<int, 6> MAPS_HAS_SEAL_MONSTER = {1006, 1007, 1008, 1009, 1010, 1011};
    static constexpr int BEGIN_BOSS_ID = 4010101, END_BOSS_ID = 4010509;
    static constexpr int BEGIN_MONSTER_ID = 4010601, END_MONSTER_ID = 4011009;
    static constexpr int MAX_FINISH_COUNT = 10;
    static constexpr int SEAL_MONSTER_MAPID = 21003;
    static constexpr int DUPLICATE_ID_START = 4, DUPLICATE_ID_END = 13;
    /// A click this near opens the entrance at once; a run to a map's monster ends this near.
    static constexpr int TALK_RANGE = 3, ARRIVE_RANGE = 5;
    static constexpr int PANEL_REFRESH_DELAY = 200;
    static constexpr int MIN_MEMBERS = 2;

    /// What the seal dungeons give, as the panel shows it.
    std::vector<int> awardIDs{1, 7, 95000322};

    static bool isSealMonsterDuplicateID(int duplicateID);
    static bool isBoss(int monsterID) { return monsterID >= BEGIN_BOSS_ID && monsterID <= END_BOSS_ID; }
    static bool isMonster(int monsterID) { return monsterID >= BEGIN_MONSTER_ID && monsterID <= END_MONSTER_ID; }

    void ToQuerySealMonsterInfo(int mapID);
    void QueryCanClgMapSealMonInfos();
    void QueryDuplicateFinishTimes();
    void OnQuerySealMonsterInfo(const std::string& text);
    void OnUpdateSealMonster(int state, int monsterID, int x, int y);
    void AddFinishCount(int times);

    int GetBossCountByMapID(int mapID) const;
    int GetMonsterCountByMapID(int mapID) const;
    std::vector<int> GetCanClgMapIDs() const;
    std::vector<SealMonsterInfo> GetSealMonInfos(int mapID) const;
    bool IsShowSealMonsterNotify() const { return false; }

    void OnClickSealMonster(const Ref<RoleMonster>& monster);
    void ToGoChallengeByMapID(int mapID);
    void OnEntranceTalk();
    /// The dungeon's row linked to a seal monster type, or none.
    Ref<Row> getDuplicate(int monsterID);
    bool isShowNotice = true;
    int calcCount() const { return calcCount_; }

private:
    void init() override;
    void initReady() override;
    void LoginOK() override;
    void MidNight() override;
    void onRelogin() override;
    void onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) override;

    void checkNotified();
    void onUpdateInfosPanelTimer();
    void rangeTrigger();
    void onAutoRunEnd(WalkEndType type);
    void onCheckCallBack(bool remind) { isShowNotice = remind; }
    void OnBtnClickConfirm(bool confirmed);
    void onCheckEnter();
    void onEnter();
    void initDuplicate();
    void addCount(int mapID, int monsterID, int delta);
    /// The seal monster standing on a node of the current map.
    Ref<RoleMonster> monsterAt(int x, int y) const;

    std::map<int, int> links;
    Handle<RoleMonster> mMonster;
    std::map<int, std::vector<SealMonsterInfo>> _DictSealMonInfos;
    std::map<int, int> _DictMapBossCounts, _DictMapMonsterCounts;
    Timer _updateInfosPanelTimer;
    int calcCount_ = 0;
    uint16_t _targetNodeX = 0, _targetNodeY = 0;
    bool runListening_ = false;
    /// Owns the answers of the entrance question, which goes with the map it was asked on.
    Ref<Object> entranceQuestion_;
};

}  // namespace jade
