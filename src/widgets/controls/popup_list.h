#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "widgets/input/pointer.h"

namespace jade {

class Atlas;
class Label;

/// A choice among texts. A click drops down a list of them; picking one, or pressing elsewhere, closes it.
class PopupList final : public Cloned<PopupList, PointerHandler> {
public:
    /// Raised by a change of the value, whoever made it.
    Signal<> onChange;
    std::vector<std::string> items;
    /// The atlas that the list is drawn from, to be bound when its layout opens.
    std::string uiAtlasName;

    const std::string& value() const { return value_; }
    void setValue(std::string value);

    bool isOpen() const;
    void open();
    void close();

    /// Gives the atlas to those sprites of the list that name `uiAtlasName`. The list's labels are the layout's own,
    /// and get their font with the rest.
    void setAtlas(const Ref<Atlas>& atlas);

    /// `label` shows the value. `list` is a panel, hidden until it opens, with a child "Item" that is copied for each
    /// text and a child "Background" that is stretched around the copies. The item holds a "Label", and may hold a
    /// "Checkmark" for the current value.
    void setParts(const Ref<Label>& label, const Ref<Node>& list);

private:
    void awake() override;
    void onDisable() override { close(); }
    void remap(const CloneMap& map) override;
    void update() override;
    void clicked() override { isOpen() ? close() : open(); }

    void addRow(const std::string& text, Vec3 position);
    void placeList();

    std::string value_;
    Handle<Label> label_;
    Handle<Node> list_;
    std::vector<Handle<Node>> rows_;
};

}  // namespace jade
