#include "services/payment_service.h"

#include "engine/loop/frame_loop.h"

namespace jade {

void DesktopPaymentService::start(const std::string&) {
    FrameLoop::nextFrame({this, [this] { onResult(ready_ ? "failed: no store on a desktop" : "failed: no app id"); }});
}

}  // namespace jade
