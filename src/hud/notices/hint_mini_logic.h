#pragma once

#include "core/logic/logic_base.h"

namespace jade {

class HintMiniPanel;

/// One feature's mini hint. It is due while something waits, or while it is forced.
class HintMiniInfo final : public Object {
public:
    explicit HintMiniInfo(int funID) : id(funID), dialogID(funID) {}

    /// The dialog that a tap opens is `dialogID`'s, with `param`; then `targetFun` runs and the count becomes 0.
    const int id;
    int dialogID;
    Value param;
    Action targetFun;
    /// Shows also to a hero below `SHOW_HINT_MIN_LEVEL`.
    bool ignoreViewLev = false;

    /// Changes show after a moment, all at once.
    int count() const { return count_; }
    void setCount(int count);
    bool needShow() const { return needShow_; }
    void setNeedShow(bool needShow);

private:
    void refreshSoon();

    int count_ = 0;
    bool needShow_ = false;
    Timer timer_;
};

/// The row of one-character icons on the main screen, one for each feature that has something waiting. A feature
/// registers at each login, keeps the record, and sets its count.
class HintMiniLogic final : public LogicBase {
public:
    static constexpr int SHOW_HINT_MIN_LEVEL = 41;

    static inline Handle<HintMiniLogic> Instance;

    /// An id that is registered already gives its record as it is.
    Ref<HintMiniInfo> RegisterHint(int gameFunID, bool isFouceShow = false, Action targetFun = {});
    void UnregisterHint(int gameFunID);
    /// Redraws the row if the id is registered.
    void updateInfo(int gameFunID);
    /// Its place in the order of registration, or -1.
    int checkHasContainGameFunID(int gameFunID) const;

private:
    void init() override;
    void initReady() override;
    void onRelogin() override;
    void onMapChanged(int64_t, int64_t, int64_t) override { updateHintMiniPanel(); }
    void onCrossUserReady() override;

    void updateHintMiniPanel();

    std::vector<Ref<HintMiniInfo>> hintInfos_;
    Ref<HintMiniPanel> hintPanel_;
};

}  // namespace jade
