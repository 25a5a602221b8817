#pragma once

#include "ui/framework/core_ui.h"
#include "widgets/label.h"

namespace jade {

struct LoadingPanelFields : Fields {
    Field<Label> desText{this, "Panel/Label"};
    Field<Node> mark{this, "Panel"};
};

/// The busy mark over the UI while a request or a connection is pending. It shows its parameter as text, if any.
class LoadingPanel final : public PanelOf<LoadingPanelFields> {
private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
};

}  // namespace jade
