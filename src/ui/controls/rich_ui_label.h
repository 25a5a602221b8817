#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace jade {

class Atlas;
class Label;
class Sprite;

/// A tag "/emoji_NAME$" in a text. Indices are bytes.
struct EmotionData {
    size_t start_index = 0;
    /// Just after the "$".
    size_t end_index = 0;
    std::string sprite_name;
};

/// Shows the emoticon tags of a label's text as sprites, over blanks that it puts in their place. An emoticon stands
/// on the bottom of its line. A tall one gets empty lines above it, but may rise one line above the label itself.
class RichUILabel final : public Component {
public:
    /// Its node's own, unless set.
    Handle<Label> txtMsg;
    /// Tags of pictures that it lacks stay text.
    Handle<Atlas> atlas;

    /// Converts the label's present text. Call `ClearData` before the label gets the next.
    void ShowEmotionLabel();
    /// Empties the label and destroys the sprites.
    void ClearData();

    /// The first tag from `start` on whose picture exists.
    std::optional<EmotionData> GetEmotionData(std::string_view text, size_t start = 0) const;

private:
    /// The text that is being converted, and where its emoticons' blanks begin.
    struct Draft;

    void awake() override;
    Ref<Sprite> createSprite(const std::string& name);
    void GenBlankString(Draft& draft, float width);
    void GenCarriageReturn(Draft& draft, float height);

    std::vector<Ref<Sprite>> sprites_;
};

}  // namespace jade
