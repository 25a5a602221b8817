#pragma once

#include "assets/data/db_helper.h"

// The table client_localnotify: the notifications of timed activities. Several rows may share an id.

namespace jade {

namespace NotificationUtils {

/// The first row of an id, which is a number or its decimal text. Null when there is none.
Ref<Row> GetNotificationData(const Value& id);
/// The first row of each id, in the table's order.
RowList ReadAllNotificationDatas();

}  // namespace NotificationUtils

namespace LocalNotifySetUtils {

/// How many ids there are.
int NOTIFY_MAX_COUNT();
/// Every row of an id.
const RowList& GetNotifyInfos(int id);

}  // namespace LocalNotifySetUtils

}  // namespace jade
