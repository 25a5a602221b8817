/*
 * Reads one keyed table, from which an id can give its first row or all of them.
 */
#include "hud/settings/notification_utils.h"

#include "assets/data/table_cache.h"

namespace jade {
namespace {

KeyedTable notificationDatas{"select * from client_localnotify"};

}  // namespace

Ref<Row> NotificationUtils::GetNotificationData(const Value& id) {
    // Compared as text, so the number 0 and the text "0" both mean no notification.
    return id.toString() == "0" ? nullptr : notificationDatas.row(id);
}

RowList NotificationUtils::ReadAllNotificationDatas() {
    RowList firstRows = notificationDatas.all();
    // A row stays only if it is the one the key lookup returns: of the ids 1, 1, 2 the first and
    // third rows remain.
    std::erase_if(firstRows, [](const Ref<Row>& row) { return row != notificationDatas.row(row->get("id")); });
    return firstRows;
}

int LocalNotifySetUtils::NOTIFY_MAX_COUNT() {
    return static_cast<int>(NotificationUtils::ReadAllNotificationDatas().size());
}

const RowList& LocalNotifySetUtils::GetNotifyInfos(int id) {
    return notificationDatas.rows(id);
}

}  // namespace jade
