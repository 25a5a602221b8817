#pragma once

#include <optional>

#include "engine/base/callback.h"
#include "engine/base/math.h"

namespace jade {

class Effect;
class Node;
class Widget;

/// One star of a row, lit or dark, with a glow and a burst: the theme's component "star". The effects do not follow
/// their panel, so it releases or moves the glow when it hides or moves.
class StarCell final : public Object {
public:
    static constexpr auto UPSTAR_EFFECT = "fx_ui_shengxing";
    static constexpr auto REGULARLY_EFFECT = "fx_xingxingglow";

    /// Where an effect at the first position goes to stand over the second, a widget's, in the pet dialog; nothing
    /// while that is not open. The pet dialog sets it.
    static inline Callback<std::optional<Vec3>(Vec3, Vec3)> petPanelPosition;

    explicit StarCell(const Ref<Node>& displayObject);
    ~StarCell() override;

    const Ref<Node>& displayObject() const { return displayObject_; }
    bool isActive() const;
    /// The star's centre in the world.
    Vec3 position() const;

    /// With `isNeedEffect` the glow starts or stops too; it starts only on a cell that is on the screen.
    void SetActive(bool isShow, bool isNeedEffect = false, bool isPetPanel = false);
    void PlayUpStarSuccessEffect(bool isPetPanel = false);

    void ReleaseStarEffect();
    /// These two release the glow of a cell that is not on the screen.
    void ResetRegularEffectPos();
    /// Restarts the glow, to bring those of a row into step.
    void ResetRegularEffectTime();

private:
    void startGlow(bool isPetPanel);
    void place(Effect& effect) const;
    /// False when there is none, or none any longer.
    bool keepsGlow();

    Ref<Node> displayObject_;
    Ref<Widget> star_;
    Handle<Effect> glow_;
};

}  // namespace jade
