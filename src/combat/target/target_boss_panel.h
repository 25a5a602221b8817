#pragma once

#include "combat/target/target_panel.h"

namespace jade {

/// The frame of a boss, whose life is five bars on top of one another. The activities' icons fold while it shows.
class TargetBossPanel final : public TargetPanel, public SingleUI<TargetBossPanel> {
public:
    void UpdateMaxLife(int maxLife);
    /// For scripts: whether the hero is in the open world or the heavens.
    static bool IsInMainOrOutskyMap();

private:
    std::string getUIResource() override { return "TargetBossPanel"; }
    void reopen() override;
    void onClosed() override;
    void place() override;
    std::string formatCostStr(int64_t life) const override;
    void showLife(double life, int maxLife) override;
    void animateLife(int life, int maxLife) override;

    /// How full a bar is at that life, from 0 to 1.
    float shareOf(int bar, double life, int maxLife) const;
    /// Empties those that are as good as empty, and gives the index of the highest that is left; -1 for none.
    int topBar();
    void showBarCount(const char* format, int count);
    void checkActivityListSoon();
    void checkActivityList();

    Timer checkActTimer_;
    /// It was this frame that folded the icons.
    bool hasFoldedList_ = false;
};

}  // namespace jade
