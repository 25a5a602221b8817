/*
 * A panel or dialog built from a small layout writes down a word for each lifecycle hook, so that
 * a test can compare their order as one string. The fixture registers the layout's bundle in its
 * constructor, before a test body can open a probe.
 */
#pragma once

#include "core/text/text.h"
#include "support/ui.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"

namespace jade::test {

inline constexpr auto PROBE_LAYOUT = R"(<layout name="Probe" size="301 200">
  <label name="txtName" text="x"/>
  <panel name="inner"><button name="btnGo" size="80 40"/></panel>
</layout>)";

struct ProbeFields : Fields {
    Field<Label> txtName{this, "txtName"};
    Field<Button> btnGo{this, "btnGo"};
};
JADE_FIELDS(ProbeFields, "Probe");

/// A piece that notes its hooks.
template <class Base>
class Probe : public PanelOf<ProbeFields, Base> {
public:
    /// The hooks since the last call, joined by blanks.
    std::string steps() { return join(std::exchange(steps_, {}), " "); }

    // Runs inside onOpened(), after "opened" is noted, so hooks that it sets off are listed behind
    // that word.
    Action whenOpened;

    using Base::after;
    using Base::every;
    using Base::listenWhileOpen;

protected:
    // These overrides replace the hooks of Base without calling them.
    void beforeUIReady() override { steps_.push_back("before"); }
    void onUIReady() override { steps_.push_back("ready"); }
    void onOpened() override { steps_.push_back("opened"), whenOpened(); }
    void delaySetPosition() override { steps_.push_back("shown"); }
    void reopen() override { steps_.push_back("reopen"); }
    void onClosed() override { steps_.push_back("closed"); }
    void onDisposed() override { steps_.push_back("disposed"); }

private:
    std::vector<std::string> steps_;
};

using ProbePanel = Probe<CoreUI>;
using ProbeDialog = Probe<DialogBase>;

class ProbeTest : public UITest {
protected:
    ProbeTest() { addBundle("ui/Probe", {{"Probe.layout", PROBE_LAYOUT}}); }
};

}  // namespace jade::test
