#pragma once

#include "assets/data/db_helper.h"

/// The table client_localnotify: the reminders that the device shows while the game is not running.
namespace jade::NotificationUtils {

/// By a number or its decimal text. Null when there is no row.
Ref<Row> GetNotificationData(const Value& id);
const RowList& ReadAllNotificationDatas();

}  // namespace jade::NotificationUtils
