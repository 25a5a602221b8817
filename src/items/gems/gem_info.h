#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "assets/data/db_helper.h"
#include "core/value.h"

namespace jade {

class ByteArray;

/// The gem kinds: each is the attribute that its gems raise.
namespace GEM_TYPE {
inline constexpr int ATK = 11, DEF = 13, LIFE = 15, HIT = 21, DODGE = 22, CRIT = 23, CRITENATITY = 24;
}

namespace GemConst {
inline constexpr int GEM_EQUIP_PART_COUNT = 16;
inline constexpr int GEM_HOLE_COUNT = 5;
inline constexpr int GEM_MAX_LEVEL = 12;
/// The gem slots shown on the left, on the right and below.
inline constexpr std::array GEM_EQUIP_PART_LEFT{1, 2, 3, 4, 5, 6};
inline constexpr std::array GEM_EQUIP_PART_RIGHT{7, 8, 9, 10, 11, 12};
inline constexpr std::array GEM_EQUIP_PART_BOTTOM{13, 14, 15, 16};
/// The equipment position of each gem slot; index 0 is unused.
inline constexpr std::array GEM_EQUIP_PART_TO_EQUIP{0, 12, 6, 1, 9, 5, 7, 10, 2, 8, 3, 4, 11, 16, 17, 18, 19};
/// The gem slot of an equipment position, 0 for none.
int EQUIP_TO_GEM_EQUIP_PART(int equipPosition);
}  // namespace GemConst

/// The texts of the gem windows.
namespace GemStrings {
inline constexpr std::array<const char*, 2> GEM_UI_TEXT{"{0}级", "宝石总等级达到[f74354]{0}/{1}[-]级"};
inline constexpr std::array<const char*, 4> GEM_ERROR_MESSAGE{"该部位还未开启镶嵌功能", "人物等级达到{0}级开启该位置",
                                                              "可镶嵌[6BFF1B]{0}类型[-]的宝石",
                                                              "该位置只能镶嵌[6BFF1B]{0}类型[-]的宝石！"};
/// The name of a gem kind, by attribute id; empty for one without a name.
const char* PROPERTY_NAME_STRINGS(int kind);
inline constexpr std::array<const char*, 1> GEM_TIP_STRINGS{"等级：{0}级"};
inline constexpr std::array<const char*, 20> EQUIP_POSITION_NAME{"",     "头盔", "护腕", "腰带", "护腿", "鞋子", "铠甲",
                                                                 "项链", "玉佩", "手套", "手镯", "戒指", "武器", "",
                                                                 "",     "",     "马镫", "马鞍", "马铠", "缰绳"};
inline constexpr std::array<const char*, 3> GEM_ALL_LEVEL_TIP{
    "总战斗力：{0}", "[edc790]宝石总等级[-] [6bff1b]({0}/{1})[-]", "[edc790]宝石总等级[-] [f74354]({0}/{1})[-]"};
inline constexpr std::array<const char*, 2> GEM_UPGRADE_CONFIRM_DIALOG{
    "[{0}]{1}Lv.{2}[-][bdd6ea]升级到[-][{3}]{4}Lv.{5}[-]", "[{0}]{1}Lv.{2} [6bff1b]x{3}[-][-]\n"};
inline constexpr std::array<const char*, 4> TOGGLE_LEFT_NAME{"合成", "密藏", "宝石", "时装熔炼"};
}  // namespace GemStrings

/// The rows of the gem tables, each read once and kept for the run.
namespace GemUtils {
inline constexpr const char* SQL_GEM = "select * from client_zr_base_gem where id = ?";
inline constexpr const char* SQL_GEM_INLAY = "select * from client_zr_base_gem_inlay where id = ?";
inline constexpr const char* SQL_GEM_SUIT = "select * from client_zr_base_gemsuit where id = ?";
inline constexpr const char* SQL_GEM_ALL_SUIT = "select * from client_zr_base_gemsuit";
/// What a gem without a row shows.
inline constexpr const char* MISSING_ICON = "红12";

Ref<Row> GetGemData(int id);
Ref<Row> GetGemInlayData(int slot);
Ref<Row> GetGemSuitData(int step);
/// Counts the suit steps afresh on every call.
int GetGemSuitDataLength();
std::string GetGemIconName(int id);
}  // namespace GemUtils

/// A stack of the gem bag, or a gem set in a hole. `equipPosition` is the hole key, (position - 1) * 5 + hole.
class GemInfo final : public Object {
public:
    int id = 0;
    int amount = 0;
    int equipPosition = 0;
    /// From the gem's row; all 0 for an id that the table lacks.
    int sort = 0;
    int quality = 0;
    int level = 0;
    /// The row, null for an id that the table lacks.
    Ref<Row> gemData;
    /// What the row's property and value columns grant, by attribute id; repeated ids add up.
    std::map<int, int64_t> properties;

    static constexpr int MAX_PROPERTY_COUNT = 4;

    static Ref<GemInfo> From(int id, int amount, int equipPosition = 0);
    /// Id, amount and hole key, each a 64-bit field of which the low 32 bits count.
    static Ref<GemInfo> FromBytes(ByteArray& data);
    const Ref<Row>& data() const { return gemData; }
    /// 0 for an attribute that the gem does not grant.
    int64_t getPropertyByType(int type) const;
};

}  // namespace jade
