#pragma once

#include <string_view>

#include "widgets/label.h"

namespace jade {

/// An attribute's name, value and gain, on a node with three labels: the theme's component "attribute".
class AttributeCell final : public Object {
public:
    const Ref<Node> displayObject;
    const Ref<Label> txtAttrName;
    const Ref<Label> txtBaseValue;
    const Ref<Label> txtAddValue;

    /// An empty name keeps the layout's.
    explicit AttributeCell(const Ref<Node>& node, std::string_view propName = {})
        : displayObject(node),
          txtAttrName(node->at<Label>("txtAttrName")),
          txtBaseValue(node->at<Label>("txtBaseValue")),
          txtAddValue(node->at<Label>("txtAddValue")) {
        if (!propName.empty()) txtAttrName->setText(propName);
    }

    void SetAttrValue(std::string_view value) { txtBaseValue->setText(value); }
    void SetAddAttrValue(std::string_view value) { txtAddValue->setText(value); }
};

}  // namespace jade
