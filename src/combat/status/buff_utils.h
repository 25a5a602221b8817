#pragma once

#include "core/value.h"

namespace jade {

class StatusCellInfo;
class TextureWidget;

namespace BuffUtils {

/// How a status shows; null for one that does not.
Ref<Row> GetBuffData(uint32_t type);
inline bool CheckIsShowBuff(uint32_t type) {
    return GetBuffData(type) != nullptr;
}

void showIcon(TextureWidget& widget, uint32_t type);
/// The row's description, with the status's value in it.
std::string describe(const StatusCellInfo& cell);

/// Whether the value follows a description that has no place for it.
bool isNeedStatusValue(uint32_t type);
/// For scripts: the statuses whose value says nothing.
bool isNoNeedStatusValue(uint32_t type);

}  // namespace BuffUtils
}  // namespace jade
