#pragma once

#include <span>
#include <vector>

#include "core/time/timer_mgr.h"
#include "ui/controls/skills/simple_skill_render.h"

namespace jade {

class Table;
class Widget;

/// One row of an `ExtraSkillPanel`. Its icons run leftwards from its hidden child "SimpleSkillRender".
class ExtraRowPart final : public Object {
public:
    ExtraRowPart(const Ref<Node>& goExtraRowPart, SimpleSkillRender::ClickHandler onSimpleSkillClickHandler);

    Vec3 localPosition() const;
    void setLocalPosition(Vec3 position);

    void Update(std::span<const int32_t> rowSkillList);
    void SetActive(bool isActive);
    void Reset();
    /// Beside this one, with the same handler.
    Ref<ExtraRowPart> Clone() const;

private:
    Ref<Widget> widget_;
    SimpleSkillRender::ClickHandler onSimpleSkillClickHandler_;
    Ref<SimpleSkillRender> template_;
    std::vector<Ref<SimpleSkillRender>> icons_;
};

/// A pop-up of skill icons, seven to a row: the theme's component "extra-skills".
class ExtraSkillPanel final : public Object {
public:
    ExtraSkillPanel(const Ref<Node>& displayObject, SimpleSkillRender::ClickHandler onSimpleSkillClickHandler);

    /// Fills it and shows it.
    void Update(const std::vector<int32_t>& skillList);
    /// Hiding it also resets it.
    void SetActive(bool isActive);
    /// Gives the icons' pictures back.
    void Reset();
    void Dispose() { Reset(); }

private:
    Ref<Table> table_;
    Ref<ExtraRowPart> template_;
    std::vector<Ref<ExtraRowPart>> rows_;
    Timer alignTimer_;
};

}  // namespace jade
