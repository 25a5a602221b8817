#pragma once

#include <optional>

#include "assets/data/db_helper.h"

/// The table client_distribute: one row for each function that the gate watches.
namespace jade::DistributeUtils {

struct IconPlace {
    int row = 0;
    int column = 0;
};

/// By a number or its decimal text. Null when there is no row.
Ref<Row> GetDistributeData(const Value& id);
/// Every row, by id.
const RowList& ReadDistributeDatas();

/// Whether a link may lead to the function: it is open, or the gate does not watch it.
bool CheckOpenTagByFunID(int funID, bool needTips);

/// Whether the function has an icon of its own, rather than standing under the one that its "link" names.
bool ownsIcon(const Ref<Row>& row);
std::optional<IconPlace> iconPlace(const Ref<Row>& row);
/// Whether the row's "openlist" opens the function on this server whatever its rule says.
bool isOpenOnServer(const Ref<Row>& row, int serverID);

}  // namespace jade::DistributeUtils
