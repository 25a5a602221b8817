#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "items/attributes/base_attribute.h"

namespace jade {

class Row;

/// The guild's tables. A missing row is remembered as missing; level or id 0 is never looked up.
namespace XianmengUtils {
inline constexpr auto SQL_Xianmeng = "select * from client_zr_base_gang_lev where id = ?";
inline constexpr auto SQL_XianmengTotem = "select * from client_xianmengtotem where id = ?";
inline constexpr auto SQL_XianmengBoss = "select * from client_gangboss where id = ?";
inline constexpr auto SQL_ALL_MAGIC_TYPE =
    "select type,level from client_zr_base_magictype where level=1 and type>=4000 and type <=4999";

/// "member" (the member cap) and "needexp" of a guild level.
Ref<Row> GetXianmengData(int64_t level);
/// "atk", "def", "life", "exp" and "money" of the god animal.
Ref<Row> GetXianmengTotemData(int64_t level);
/// "reward1" and "reward2" of a guild boss.
Ref<Row> GetXianmengBossData(int64_t id);
/// The guild skill types, in the table's order, each once.
const std::vector<int32_t>& ReadAllXianmengSkillRecordDatas();
/// What other players wrote (names, notices), made safe to put into markup: their brackets open no colour or link.
std::string shownText(std::string_view text);
}  // namespace XianmengUtils

/// What the guild adds to the hero: the guild skills learned, and the god animal of the guild's level.
class XianmengProperty final : public BaseAttribute {
public:
    XianmengProperty() : BaseAttribute(true) {}

private:
    void calcAttribute() override;
};

}  // namespace jade
