#pragma once

#include "core/logic/logic_base.h"

namespace jade {

/// Changes the hero's PK mode under the rule of the current map.
// TODO(profile): the queries about other players, their cached replies, and the profile's dialog and panels.
class ProfileLogic final : public LogicBase {
public:
    static inline Handle<ProfileLogic> instance;

    /// Asks the server, unless the map forces another mode. The hero's changes when the answer comes.
    static void ChangePKMode(int pkMode, bool needNotify);

private:
    void init() override;
    void onChangePKMode(const Value& mode);
};

}  // namespace jade
