/*
 * Translates between the wing message and WingLogic. Outgoing requests share one fixed layout,
 * while a reply starts with an action byte that decides how the rest is read. Values are read in
 * the order they were written, so unused ones must still be read to reach those behind them.
 */
#include "growth/wings/wing_command.h"

#include "growth/wings/wing_const.h"
#include "growth/wings/wing_logic.h"
#include "growth/wings/wing_records.h"

namespace jade {
namespace {

/// The wish reply's values that the client does not read.
constexpr int UNREAD_WISH_INTS = 8;

}  // namespace

WingCommand::WingCommand() {
    handle(Commands::MSG_WING, {this, &WingCommand::onWing});
}

// The layout is the same for all actions: the action byte, then five ints, of which the last three
// are zero.
void WingCommand::sendWingAction(int action, int32_t target, int32_t params1) {
    send(request(Commands::MSG_WING)
             .writeByte(static_cast<uint8_t>(action))
             .writeInt(target)
             .writeInt(params1)
             .writeInt(0)
             .writeInt(0)
             .writeInt(0));
}

void WingCommand::onWing(ByteArray& data) {
    const Ref<WingLogic> logic = WingLogic::Instance.lock();
    if (!logic) return;
    switch (data.readByte()) {
        case QUERY_WING_INFO: return logic->OnQueryWingInfo(WingInfo::FromBytes(data));
        case UPDATE_WING_WISH: {
            // The reply holds the wish, eight ints and a byte that are skipped, and then the wish
            // time. It passes false, so a wish alone does not count as a risen order.
            const int32_t wish = data.readInt();
            for (int i = 0; i < UNREAD_WISH_INTS; ++i) data.readInt();
            data.readByte();
            return logic->OnWingUpLev(false, wish, data.readInt64());
        }
        case QUERY_WING_SKIN: return logic->OnQueryWingSkin(WingSkinInfo::FromBytes(data));
        case WING_PELLET: {
            // Read in its own statement, because C++ does not fix the order in which the arguments
            // of one call are evaluated.
            const int32_t gods = data.readInt();
            return logic->OnPellet(gods, data.readInt());
        }
        case QUERY_WING_SKILL: {
            // The levels come in the order of SKILL_TYPES.
            std::array<int32_t, 6> levels{};
            for (int32_t& level : levels) level = data.readInt();
            return logic->OnQueryWingSkill(levels);
        }
        case WING_UP_LEVEL: return logic->OnLevel(data.readInt());
        case WING_UNREAL: return logic->OnWingUnreal(data.readInt());
        case WING_SKIN_UPSTAR: return logic->OnWingSkinUpStar();
        case WING_SUCCINCT: {
            const Ref<WingSkinInfo> skin = WingSkinInfo::FromBytes(data);
            return logic->OnWingSuccinct(skin, data.readByte());
        }
        case WING_SKILL_LEARN: {
            // The reply counts skills from zero: index 2 is skill 5002.
            const int32_t index = data.readInt();
            return logic->OnSkillLearn(WingConst::SKILL_BEGIN + index, data.readInt());
        }
        case WING_SUCCINCT_CONFIRM: {
            // The record is read only to reach the type byte behind it.
            WingSkinInfo::FromBytes(data);
            return logic->OnWingSuccinctConfirm(data.readByte());
        }
        case WING_SHOW_HIDE: return logic->OnWingHide(data.readInt());
        case WING_MULTI: return logic->OnWingMulti(data.readInt());
        default: return;
    }
}

}  // namespace jade
