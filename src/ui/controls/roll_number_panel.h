#pragma once

#include <string>
#include <vector>

#include "engine/base/object.h"

namespace jade {

class Atlas;
class Node;
class RollNumberRender;
class Sprite;
class Widget;

/// A row of rolling digits, on the children "num1" to "num12" of a widget. The base of the two displays below.
class RollNumberRow : public Object {
public:
    static constexpr int MAX_NUM_COUNT = 12;

    /// The value last shown.
    int64_t currentNumber() const { return currentNumber_; }
    /// Of the digits that show.
    int panelWidth() const;

protected:
    /// `missingDigit` is logged, with its number, for each digit that the layout lacks.
    void bindDigits(const Ref<Node>& values, const std::string& numPrefix, const Ref<Atlas>& atlas,
                    std::string_view missingDigit);
    /// The changed digits roll, those further left for longer. What has no room shows as all nines, less than 0 as 0.
    void show(int64_t value, float duration);
    void disposeDigits();

    Ref<Widget> widgetValue_;
    std::vector<Ref<RollNumberRender>> rollNums_;
    int64_t currentNumber_ = 0;
};

/// A rolling number on a node of the caller's layout: the theme's component "roll-number". Pooled.
class RollNumberPanel final : public RollNumberRow {
public:
    /// A null atlas keeps the layout's.
    static Ref<RollNumberPanel> Request(const Ref<Node>& displayObject, const std::string& numPrefix = "fp_",
                                        const Ref<Atlas>& uiAtlas = {});
    static void Release(const Ref<RollNumberPanel>& rollNumPanel);

    const Ref<Node>& displayObject() const { return displayObject_; }

    /// A duration of 0 shows it at once.
    void Update(int64_t newFightPower, float duration);

    void Reset() { Dispose(); }
    void Dispose();

private:
    void Init(const Ref<Node>& displayObject, const std::string& numPrefix, const Ref<Atlas>& uiAtlas);

    Ref<Node> displayObject_;
};

/// A rolling fight power with its caption and ground, which brings its own display object. Its origin is the left end
/// of the digits. Pooled.
class RollNumberAdvance final : public RollNumberRow {
public:
    /// The arguments count only for a display that is made anew.
    static Ref<RollNumberAdvance> Request(const std::string& numPrefix = "fp_", const Ref<Atlas>& atlas = {});
    static void Release(const Ref<RollNumberAdvance>& render);

    const Ref<Node>& displayObject() const { return displayObject_; }

    void Update(int64_t newFightPower, float duration, bool isShowBg);
    void SetParent(const Ref<Node>& parent);
    void SetPosition(float x, float y);
    void SetScale(float scale);
    /// Raises the depth of all its widgets, until it is released.
    void AddBaseLayers(int addLayer);

    void Reset();
    void Dispose();

private:
    void InitDisplayObject(const std::string& numPrefix, const Ref<Atlas>& atlas);

    Ref<Node> displayObject_;
    Ref<Sprite> imgBg_;
    Ref<Sprite> imgZhanLi_;
    Ref<Sprite> imgLight_;
    int addedLayers_ = 0;
};

}  // namespace jade
