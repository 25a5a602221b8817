#pragma once

#include <set>

#include "core/value.h"

namespace jade {

class ModuleIconRender;

/// The state of one function's icon on the main screen. Several features may share an icon: each switches the
/// reminders under its own function id, and the icon shows one while any of them asks for it.
///
/// After a change dispatch `DISTRIBUTE_CHANGE_ONE`; after one of `isEnable`, `DISTRIBUTE_CHANGE_OPEN_ALL`.
/// `DistributeLogic::showRedPoint`, `showEffect` and `enableIcon` do both steps.
class DistributeData final : public Object {
public:
    explicit DistributeData(const Ref<Row>& gateRow);

    int funID = 0;
    /// The icon's place in its grid; 0 when the row gives none.
    int column = 0;
    int row = 0;
    /// The icon may be shown. A feature whose event has ended clears it.
    bool isEnable = false;
    /// The gate has recorded a state for the function.
    bool isEditable = false;
    Ref<Row> data;
    /// For scripts: what a tap on the icon does.
    Action clickHandler;
    Ref<Function> clickHandlerLua;
    /// Set by the main screen when it builds the icon.
    Handle<ModuleIconRender> render;

    void SetRedPointRemind(int funId, bool isShow);
    void SetEffectRemind(int funId, bool isShow);
    bool IsShowNotify() const { return !needNotifyList_.empty(); }
    bool IsShowEffect() const { return !needShowEffectList_.empty(); }

private:
    std::set<int> needNotifyList_;
    std::set<int> needShowEffectList_;
};

}  // namespace jade
