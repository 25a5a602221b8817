#pragma once

#include "ui/framework/core_ui.h"

namespace jade {

struct TransferProgressbarTipsFields;

/// The wind-up before a flight to a map node. The hero stands still for it; moving calls the flight off.
class TransferProgressbarTips final : public CoreUI, public SingleUI<TransferProgressbarTips> {
public:
    /// The arguments of `MapLogic::RequestTransfer`. A wind-up that is under way takes the new target.
    void Show(int64_t mapID, uint16_t nodeX, uint16_t nodeY, bool isNeedChangeOneLine = false,
              bool autoChangeLine = false);

private:
    std::string getUIResource() override { return "TransferProgressbarTips"; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onAbandoned() override;

    void setProgress(float progress);
    void fillStep();
    void onPlayerMoving();
    void transfer();

    Ref<TransferProgressbarTipsFields> fields_;
    int64_t mapID_ = 0;
    uint16_t nodeX_ = 0;
    uint16_t nodeY_ = 0;
    bool isNeedChangeOneLine_ = false;
    bool autoChangeLine_ = false;
    /// From 0 to 1.
    float transferTime_ = 0;
};

}  // namespace jade
