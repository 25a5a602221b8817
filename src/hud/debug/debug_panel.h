#pragma once

#include "core/d.h"
#include "core/pool/cycle_queue.h"

namespace jade {

struct DebugPanelFields;

/// The developer's overlay: figures that are refreshed once a second while it shows, and the end of the debug log.
/// `D::debugPanel->node()` is what to show and hide.
class DebugPanel final : public DebugOutput {
public:
    /// Puts a copy of the layout on the dialog layer, hidden, and makes it `D::debugPanel`.
    static void create(const Ref<Node>& layout);

    void appendText(const std::string& text) override;

private:
    static constexpr size_t LOG_LINES = 4;

    void awake() override;
    void onEnable() override;
    void update() override;

    void click();
    std::string connectionText();
    const std::string& hostText();

    Ref<DebugPanelFields> fields_;
    CycleQueue<std::string> messages_{LOG_LINES};
    /// The frames since the last refresh, and its time.
    int framesCounted_ = 0;
    int64_t lastRefresh_ = 0;
    int64_t minutesOnline_ = 0;
    /// A name lookup blocks, so it is made once for each host.
    std::string lookedUpHost_;
    std::string hostText_;
};

/// The developer's window for an exception. It keeps the first one until it is tapped away.
class SystemException final : public Component {
public:
    /// Puts a copy of the layout on the message layer, hidden, and makes it `D::systemPanel`. In a developer's build
    /// it then shows every error that is logged.
    static void create(const Ref<Node>& layout);

    void ShowException(const std::string& condition, const std::string& stackTrace);
    void onClickClose();
};

}  // namespace jade
