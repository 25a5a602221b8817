#pragma once

namespace jade {

/// What the step-dungeon service asks of the panel that it shows in the fixed UI slot inside a dungeon.
class ITracePanel {
public:
    /// Redraws from the service's state.
    virtual void ReDisplay() = 0;
    /// Redraws the time shown.
    virtual void RefreshLeftTime() = 0;

protected:
    ~ITracePanel() = default;
};

}  // namespace jade
