#pragma once

#include <string>
#include <vector>

#include "core/logic/logic_base.h"
#include "core/time/timer_mgr.h"

namespace jade {

class AnswerDialog;

/// The question on the board.
struct QuestionData {
    /// Counted from 1; 0 before the first and -1 after midnight.
    int32_t id = 0;
    std::string txt, select1, select2, select3, select4;
    int32_t time = 0;
};

/// One row of the quiz ranking.
struct AnswerRankItemData {
    int32_t id = 0;
    int32_t rank = 0;
    std::string nick;
    int32_t score = 0;
    int32_t level = 0;
};

/// The quiz, held on a map of its own: the server puts the questions and keeps the score and ranking; this keeps its
/// state, opens the quiz dialog on the map and closes it off the map or on the hero's death, sends the choices, and
/// runs a second clock from the first arrival.
class AnswerLogic final : public LogicBase {
public:
    static inline Handle<AnswerLogic> instance;
    static constexpr int STATE_NONE = 0, STATE_PREPARE = 1, STATE_ANSWER = 2, STATE_REWARD = 3, STATE_ENDING = 4;
    static constexpr int64_t QUIZ_MAP = 25001;
    static constexpr int MIN_LEVEL = 40;
    static constexpr int QUESTION_FIELDS = 5, RANK_FIELDS = 5;
    static constexpr int RESULT_RIGHT = 1, RESULT_WRONG = 2;

    std::vector<AnswerRankItemData> rankItemDatas;
    /// Run on every tick of the second clock; the quiz panels add theirs.
    std::vector<Callback<void()>> secondClockHandler;

    const QuestionData& curQuest() const { return _curQuest; }
    int32_t curCount() const { return _curCount; }
    int32_t curSelect() const { return _curSelect; }
    int32_t curResult() const { return _curResult; }
    int32_t curScore() const { return _curScore; }
    int32_t curState() const { return _curState; }
    int32_t myrank() const { return _myrank; }
    int64_t myexp() const { return _myexp; }
    int32_t leftTime() const { return _leftTime; }
    int32_t CurWin() const { return _curWin; }
    int32_t curCombo() const { return _curCombo; }
    int32_t TotalTime() const { return _totalTime; }
    int32_t TotalUseTime() const { return _totalUseTime; }
    bool showedResult() const { return _showedResult; }
    bool isActivityMap() const { return _curMap == QUIZ_MAP; }
    bool canActivity() const;
    bool clockRunning() const { return _autoQuitTimer.pending(); }

    void queryEnter();
    void queryStart();
    void sendSelect(int32_t choice);
    void onExit();
    void onAnswerAction(int32_t type, int32_t p1, int32_t p2, int32_t p3, int32_t p4);
    void onAnswerString(const std::string& text);
    void onRankString(const std::string& text);

private:
    friend class AnswerPanel;
    friend class AnswerRankPanel;
    /// Once for each handler.
    void addClockHandler(const Callback<void()>& handler);
    void removeClockHandler(const Object* owner);

    void init() override;
    void MidNight() override;
    void onRelogin() override;
    void LoginOK() override;
    void OnStatusChanged(uint64_t roleID, const std::vector<uint32_t>& changedIDs) override;
    void onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) override;

    void onJumpEnd();
    void updateIconRemind() {}
    void initSecondClock();
    void doCheckAutoQuit();
    void stopClock();
    void refuse(const std::string& why);
    void closeOffTheMap();
    static Ref<AnswerDialog> dialog();

    int64_t _curMap = 0;
    QuestionData _curQuest;
    int32_t _curCount = 0;
    int32_t _curScore = 0;
    int32_t _curWin = 0;
    int32_t _curCombo = 0;
    int32_t _myrank = 0;
    int64_t _myexp = 0;
    int32_t _curSelect = 0;
    int32_t _curResult = RESULT_WRONG;
    int32_t _curState = STATE_NONE;
    int32_t _leftTime = 0;
    bool _showedResult = false;
    int32_t _totalTime = 0;
    int32_t _totalUseTime = 0;
    bool hasInitClock = false;
    Timer _autoQuitTimer;
    double _startTime = 0;
    int32_t AUTO_QUIT_TIME = 30000;
    bool listensForJumps_ = false;
};

}  // namespace jade
