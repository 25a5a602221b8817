#pragma once

#include <map>

#include "assets/data/db_helper.h"
#include "core/logic/logic_base.h"
#include "net/messages/action_info.h"

namespace jade {

/// The texts of synthesis.
namespace SysthesisStrings {
/// A recipe line: the product's name; with the count that can be made.
inline constexpr std::array<const char*, 2> SYSTHESIS_PANEL_STRINGS{"[bdd6ea]{0}[-]", "[bdd6ea]{0}([72F256]{1}[-])[-]"};
/// Made {0} of {1}; failed.
inline constexpr std::array<const char*, 2> SYSTHESIS_MESSAGE_STRINGS{"恭喜你合成了{0}个【{1}】", "很遗憾，合成失败"};
}  // namespace SysthesisStrings

namespace SynthesisUtils {
inline constexpr const char* SQL_SYNTHESIS = "select * from client_synthesis order by id asc";
}

/// Turns materials from the bag, and perhaps copper, into a product by the recipes of `client_synthesis`. The server
/// makes it and changes the bag; the client asks and shows.
class SynthesisLogic final : public LogicBase {
public:
    /// Material places of a recipe.
    static constexpr int SYNTHESIS_NEED_MOST_ITEMTYPE = 4;
    /// Syntheses of one request at most.
    static constexpr int MAX_SYNTHESIS_COUNT = 10;
    /// Recipes of this group, and the first four of them, raise no red point.
    static constexpr int FORGING_GROUP = 3, FORGING_RECIPES = 4;

    static inline Handle<SynthesisLogic> Instance;

    /// Recipes by group, groups by rising key, recipes by rising id.
    const std::map<int, RowList>& synthesisDataByGroupDict() const { return groups_; }

    /// How often the hero can make the recipe now; 2147483647 for one that needs nothing.
    int GetCanSynthesisCount(int group, int index, bool isIgonreForging) const;
    bool CheckNeedSynthesisNotify() const;
    /// Null outside the table.
    Ref<Row> GetSynthesisData(int group, int index) const;
    void Synthesis(int id, int type, int count);
    void onSynthesis(const ActionInfo& info);

private:
    void init() override;
    void initReady() override;
    void onRelogin() override { groups_.clear(); }

    std::map<int, RowList> groups_;
};

}  // namespace jade
