#pragma once

#include "hud/notices/notice_support.h"
#include "ui/controls/count_down.h"

namespace jade {

struct CommonFailTipFields;

/// The hero has lost a dungeon or a challenge. Closing it, which it does by itself after a countdown, leaves the
/// dungeon: `CommonFailTip::Instance()->Open()`.
class CommonFailTip final : public YieldsToDialogs, public SingleUI<CommonFailTip> {
public:
    static constexpr int EXIT_TIME = 5;

private:
    void init() override;
    std::string getUIResource() override { return "CommonFailTip"; }
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;

    Ref<CommonFailTipFields> fields_;
    CountDown countDown_;
};

}  // namespace jade
