#pragma once

#include <string>

#include "ui/framework/core_ui.h"

namespace jade {

class Effect;

/// Plays an effect over all widgets, where that node shows.
Ref<Effect> playEffectOver(const Ref<Node>& anchor, const std::string& effectID, Vec3 scale = Vec3(1));

/// The two effects of a tip that hands something out: a burst as it shows, and a light that stays once it has
/// unfolded. Each replaces its own last one; `release` ends both when the tip goes. Both hide while a piece that
/// covers the models, or a dialog, stands over the tip: drawn over every widget, they would twinkle over a reward's
/// tip, a question or a window.
class RewardTipEffects {
public:
    static constexpr auto LIGHT_EFFECT_RID = "fx_tzcg_changxian";
    static constexpr auto OPENSHOW_EFFECT_RID = "fx_chengjiudacheng";

    /// From `delaySetPosition`.
    void playOpenShow(const Ref<Node>& anchor);
    void playLight(const Ref<Node>& anchor);
    void release();

private:
    void watchCovers(const Ref<Node>& anchor);
    void hideIfCovered() const;

    Handle<Effect> openShow_;
    Handle<Effect> light_;
    Handle<Node> anchor_;
    /// Owns the listener while an effect plays.
    Ref<Object> coverWatch_;
};

/// A piece over the main screen that hides while a dialog is open, and with `yieldsToResults` while a result is.
class YieldsToDialogs : public CoreUI {
protected:
    /// For `init`.
    bool yieldsToResults = false;

    void beforeOnOpend() override;
    void delaySetPosition() override;
    /// It shows: at its opening, or because the last dialog or result has closed.
    virtual void onUncovered() {}

private:
    void hide();
    void uncover();
    void onResultClosed();
};

/// Shows a number on a row of digit sprites named `prefix` + digit, and hides those that are left over.
void showDigits(const std::vector<Ref<Sprite>>& sprites, std::string_view digits, std::string_view prefix);

}  // namespace jade
