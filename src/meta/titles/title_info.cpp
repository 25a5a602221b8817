/*
 * Reads and writes the title message and unpacks its list of titles, each stamped with the server
 * time so that the countdown can run without further replies.
 */
#include "meta/titles/title_info.h"

#include "core/game_main.h"
#include "core/text/text.h"
#include "core/time/timer_mgr.h"
#include "net/byte_array.h"

namespace jade {
namespace {

constexpr size_t NUMBERS_A_TITLE = 3;

}  // namespace

// With 3600 seconds received and 90.5 seconds passed since, the result is 3510, as the part of a
// second is dropped. Test remainTime to tell a title without limit.
int64_t TitleInfo::secondsLeft() const {
    if (remainTime <= 0) return 0;
    const double passed = (GameMain::timerMgr->serverTime() - receiveTimesStamp) / 1000;
    return remainTime - static_cast<int64_t>(passed);
}

// The reads must keep this order, and the string comes last because it takes all that remains.
TitleInteractiveAction TitleInteractiveAction::FromBytes(ByteArray& data) {
    TitleInteractiveAction record;
    record.ucAction = data.readByte();
    record.playerID = data.readObjectId();
    record.ownerID = data.readObjectId();
    record.titleID = data.readInt();
    record.totalTitle = data.readRestString();
    return record;
}

// Writes the fixed fields only; totalTitle is not sent.
ByteArray& TitleInteractiveAction::ToBytes(const TitleInteractiveAction& record, ByteArray& data) {
    data.writeByte(static_cast<uint8_t>(record.ucAction)).writeObjectId(record.playerID);
    return data.writeObjectId(record.ownerID).writeInt(record.titleID);
}

std::vector<TitleInfo> TitleInteractiveAction::GetTitleInfos() const {
    std::vector<TitleInfo> titles;
    if (totalTitle.empty()) return titles;
    const std::vector<std::string> parts = split(totalTitle, '-');
    const double now = GameMain::timerMgr->serverTime();
    // "75-3600-1-80-0-0" gives title 75, worn with an hour left, and title 80, not worn and
    // without limit. One or two pieces left over at the end are ignored.
    for (size_t i = 0; i + NUMBERS_A_TITLE <= parts.size(); i += NUMBERS_A_TITLE) {
        titles.push_back({.playerID = playerID,
                          .ownerID = ownerID,
                          .titleID = parseNumber<int32_t>(parts[i]),
                          .remainTime = parseNumber<int32_t>(parts[i + 1]),
                          .equiped = parseNumber<int32_t>(parts[i + 2]),
                          .receiveTimesStamp = now});
    }
    return titles;
}

}  // namespace jade
