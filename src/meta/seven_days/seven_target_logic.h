#pragma once

#include <cstdint>

#include "core/logic/logic_base.h"

namespace jade {

/// The growth goals of a new server's first seven days. It keeps the open-server day, which the guild's notice,
/// the seal monsters and the rankings read too.
class SevenTargetLogic final : public LogicBase {
public:
    static constexpr int64_t DAY_TIME_MS = 86400000;

    static inline Handle<SevenTargetLogic> instance;

    /// 1 on the opening day; 0 until the server has said when it opened.
    static int GetOpenServerDay() { return openServerDays; }
    /// The opening date's midnight on the server's clock, in ms; 0 until the server has said.
    static double GetOpenServerTime() { return openServerTime; }

private:
    void init() override;
    void MidNight() override;
    void onServerTime(int64_t openTime, int64_t mergeTime);
    static void calculateOpenServerDay();

    static inline double openServerTime = 0;
    static inline int openServerDays = 0;
};

}  // namespace jade
