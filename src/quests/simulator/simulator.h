#pragma once

#include <vector>

#include "core/time/timer_mgr.h"
#include "core/value.h"
#include "engine/base/math.h"

namespace jade {

class MsgSimulatorMonsterInfo;

/// One group of simulated monsters. It keeps a record of each that lives, and hands it to the map when the hero is
/// near.
class Simulator final : public Object {
public:
    explicit Simulator(Ref<Row> row);
    ~Simulator() override;

    uint64_t simulatorID() const;
    bool isDisposed() const { return !alive(); }

    void Start();
    /// Takes its living monsters off the map.
    void Dispose();
    void onKill(uint64_t actorID);

    /// Shows one more of its monsters, or ends the group when the story has passed it.
    void checkIsNeedShow();
    /// The same, in half a second.
    void delayCheckIsNeedShow();

private:
    using Record = Ref<MsgSimulatorMonsterInfo>;

    void delayCreateSimulatorMonster();
    void createSimulatorMonster();
    Record makeRecord(glm::ivec2 side);
    void simulatorMoveTo();
    bool isInView(const MsgSimulatorMonsterInfo& record) const;

    Ref<Row> simulatorData_;
    /// Empty unless the group walks its monsters.
    std::vector<glm::u16vec2> movePosition_;
    /// Oldest first.
    std::vector<Record> createList_;
    uint64_t lastNumber_ = 0;
    Timer refillTimer_;
    Timer checkingTimer_;
};

}  // namespace jade
