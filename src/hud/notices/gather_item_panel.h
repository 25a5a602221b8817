#pragma once

#include "ui/framework/core_ui.h"

namespace jade {

class ItemInfo;
struct GatherItemPanelFields;

/// The circle that fills while the hero gathers a quest's object or uses its item. The quest logic registers it under
/// TASK_GATHER_OR_ITEM, opens it with `Value::list(kind, subject)`, and closes it when the hero is interrupted.
class GatherItemPanel final : public CoreUI {
public:
    /// The kinds: gathering a `MapGatherItem`, and using an `ItemInfo`.
    static constexpr int CIRCLE_PANEL_TYPE = 1;
    static constexpr int CIRCLE_PANEL_TYPE2 = 2;

    /// A circle has filled and closed: its kind and its subject. Not raised for one that has left the map meanwhile.
    static inline Signal<int, Value> filled;
    /// `ClosePanel` is about to close it.
    static inline Signal<> closing;

    void SetGatherItemId(const Value& gatherItem);
    void ClosePanel();

private:
    void init() override;
    std::string getUIResource() override { return "GatherItemPanel"; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onAbandoned() override;

    void showItem(const Ref<ItemInfo>& item);
    void fillStep();

    Ref<GatherItemPanelFields> fields_;
    int type_ = 0;
    /// Observed: a gather object is pooled, and may be another by the time the circle is full.
    Handle<Object> subject_;
};

}  // namespace jade
