/*
 * Binds the quiz to Lua: two plain records whose fields are bound for reading only, and
 * AnswerLogic, whose other members scripts reach through its read-only instance. No quiz rule runs
 * here; the bindings only decide which names scripts can use and how.
 */
#include "core/lua/lua_binder.h"
#include "modes/quiz/answer_logic.h"

namespace jade {

LUA_CLASS(QuestionData) {
    LUA_READONLY(id);
    LUA_READONLY(txt);
    LUA_READONLY(select1);
    LUA_READONLY(select2);
    LUA_READONLY(time);
}

LUA_CLASS(AnswerRankItemData) {
    LUA_READONLY(id);
    LUA_READONLY(rank);
    LUA_READONLY(nick);
    LUA_READONLY(score);
    LUA_READONLY(level);
}

LUA_CLASS(AnswerLogic) {
    LUA_READONLY(instance);
    // Bound as constants, so that scripts can compare a state by name instead of repeating its
    // number.
    LUA_CONSTANT(STATE_NONE);
    LUA_CONSTANT(STATE_PREPARE);
    LUA_CONSTANT(STATE_ANSWER);
    LUA_CONSTANT(STATE_REWARD);
    LUA_CONSTANT(STATE_ENDING);
    LUA_MEMBER(curQuest);
    LUA_READONLY(rankItemDatas);
    LUA_MEMBER(curCount);
    LUA_MEMBER(curSelect);
    LUA_MEMBER(curResult);
    LUA_MEMBER(curScore);
    LUA_MEMBER(curState);
    LUA_MEMBER(myrank);
    LUA_MEMBER(myexp);
    LUA_MEMBER(leftTime);
    LUA_MEMBER(CurWin);
    LUA_MEMBER(curCombo);
    LUA_MEMBER(TotalTime);
    LUA_MEMBER(TotalUseTime);
    LUA_MEMBER(showedResult);
    LUA_MEMBER(isActivityMap);
    LUA_MEMBER(canActivity);
    LUA_MEMBER(clockRunning);
    LUA_MEMBER(queryEnter);
    LUA_MEMBER(queryStart);
    LUA_MEMBER(sendSelect);
    LUA_MEMBER(onExit);
    LUA_MEMBER(onAnswerAction);
    LUA_MEMBER(onAnswerString);
    LUA_MEMBER(onRankString);
}

}  // namespace jade
