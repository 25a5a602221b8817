#pragma once

#include <array>
#include <string>

#include "items/attributes/base_attribute.h"

namespace jade {

class ByteArray;

/// A reply of command 1130. What the three values mean depends on `act`.
struct QuvardenbangData {
    int act = 0;
    int64_t data1 = 0;
    int64_t data2 = 0;
    int64_t data3 = 0;

    static QuvardenbangData fromBytes(ByteArray& data);
    static QuvardenbangData init(int64_t data1, int64_t data2, int64_t data3) { return {0, data1, data2, data3}; }
};

/// One source of rank experience with today's count. The logic builds one for each row of "client_godexpsource" at
/// the first login; the lists, their entries and the script all share it.
class QuvardenexpDailyData final : public Object {
public:
    int id = 0;
    /// The hero level from which the source counts.
    int level = 0;
    /// Completions allowed a day; `UNLIMITED` has no limit.
    int times = 0;
    int completedTimes = 0;
    /// Activity points a completion.
    int exp = 0;
    int sort = 0;
    /// How the entry is drawn: 1 done (grey), 2 unlimited, 3 with completions left. The script sets it for everyday
    /// sources, the daily panel for time-limited ones that are over or closed.
    int state = 0;
    int linkNpc = 0;
    /// `TYPE_DAILY` or `TYPE_LIMIT`.
    int type = 0;
    std::string activityTime;
    std::string linktype;
    std::string name;

    static constexpr int UNLIMITED = -1;
    static constexpr int TYPE_DAILY = 0;
    static constexpr int TYPE_LIMIT = 1;
    static constexpr int STATE_DONE = 1;
};

/// A range of rank levels and the fashion dress shown for it.
struct QuvardenDressData {
    int id = 0;
    int min = 0;
    int max = 0;
    int fashionid = 0;
};

/// The attributes that the rank level adds to the hero: those of its row of "client_zr_base_quvardenlevel".
class QuvardenbangAttribute final : public BaseAttribute {
public:
    QuvardenbangAttribute() : BaseAttribute(true) {}

    int level = 0;
    /// The types that a level row can add, for the scripts.
    std::array<int, 7> propTypeArr{11, 13, 21, 22, 23, 24, 15};

private:
    void calcAttribute() override;
};

}  // namespace jade
