#include "hud/settings/notification_utils.h"

#include "assets/data/table_cache.h"

namespace jade::NotificationUtils {
namespace {

KeyedTable notificationDatas{"select * from client_localnotify"};

}  // namespace

Ref<Row> GetNotificationData(const Value& id) {
    return id.toString() == "0" ? nullptr : notificationDatas.row(id);
}

const RowList& ReadAllNotificationDatas() {
    return notificationDatas.all();
}

}  // namespace jade::NotificationUtils
