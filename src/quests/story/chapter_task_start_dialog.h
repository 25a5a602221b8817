#pragma once

#include "ui/framework/dialog_base.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"
#include "widgets/tween/tweener.h"

namespace jade {

class Effect;

namespace ChapterEvent {
/// The banner of this chapter has closed.
inline constexpr Event<int> CHAPTER_TASK_COMPLETED{"chapter_task_completed"};
}  // namespace ChapterEvent

struct ChapterTaskStartDialogFields : Fields {
    Field<Sprite> imgChapter{this, "Panel/imgChapter"};
    Field<TextureWidget> bgCircle{this, "Panel/bgCircle"};
    Field<TextureWidget> textureTitle{this, "Panel/titleTweenAlpha/texTitle"};
    Field<Node> effectPos{this, "Panel/effectPos"};
    Field<WidthTween> tweenWidthBg{this, "Panel/imgBorder"};
    Field<AlphaTween> tweenAlphaTitle{this, "Panel/titleTweenAlpha"};
    Field<AlphaTween> tweenAlphaDisplayObject{this, "Panel"};
};
JADE_FIELDS(ChapterTaskStartDialogFields, "ChapterTaskStartDialog");

/// The banner of a new chapter, whose number is its data. It stops the hero, and sets the story going again.
class ChapterTaskStartDialog final : public DialogOf<ChapterTaskStartDialogFields> {
public:
    /// These two begin with a map, and wait for its loading screen to close.
    static constexpr int FIRST_CHAPTER = 1;
    static constexpr int SECOND_CHAPTER = 2;

    bool isTextureLoaded() const;
    void PLayTweenStart();

    void Init(int id, const Ref<Node>& parentNode, const Ref<CoreUI>& parentUI) override;
    void Close() override;

private:
    void init() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;

    void onTextureLoaded();
    void fadeOut();

    int chapterId_ = 0;
    /// The task whose run the opening stopped, to be taken up again with the story.
    uint64_t stoppedTaskID_ = 0;
    int loadedTextureCount_ = 0;
    Handle<Effect> effect_;
    bool isPlaying_ = false;
    bool isNormalClose_ = false;
};

}  // namespace jade
