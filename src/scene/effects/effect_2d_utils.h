#pragma once

#include <string>

#include "engine/base/object.h"

namespace jade {

class Atlas;
class Node;
class SpriteAnimation;

/// The glows for buttons, at the sizes that panels use.
enum class Effect2DName { fx_qiandao, fx_qiandao_Scale1, fx_qiandao_Scale2, fx_qiandao_Scale3, fx_lingqu_lan };

namespace Effect2DUtils {

/// Loops the frames `effectName` of the atlas on a child of that name, over the parent's sprite. A second call gives
/// the same animation.
Ref<SpriteAnimation> CreateUIEffect(const Ref<Node>& parent, const Ref<Atlas>& atlas, const std::string& effectName,
                                    int width, int height, float x = 0, float y = 0);
Ref<SpriteAnimation> CreateUIEffect(const Ref<Node>& parent, Effect2DName name);

}  // namespace Effect2DUtils
}  // namespace jade
