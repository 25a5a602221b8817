#pragma once

#include "ui/framework/core_ui.h"

namespace jade {

struct AttrActivationPanelFields;

enum class AttrActivationPanel_TYPE { STRENGTHEN, TYPE_ADD, TYPE_BLESS, TYPE_GEM, TYPE_PROPERTY };

/// Celebrates, for a few seconds, a new suit level of the worn equipment or more of its property lines.
class AttrActivationPanel final : public CoreUI, public SingleUI<AttrActivationPanel> {
public:
    static void Show(AttrActivationPanel_TYPE type, int level, int gainPower);

private:
    std::string getUIResource() override { return "AttrActivationPanel"; }
    void onUIReady() override;
    void onOpened() override;

    Ref<AttrActivationPanelFields> fields_;
    AttrActivationPanel_TYPE type_ = AttrActivationPanel_TYPE::STRENGTHEN;
    int level_ = 0;
    int gainPower_ = 0;
    /// Where three digits stand.
    Vec3 levelPartHome_;
};

}  // namespace jade
