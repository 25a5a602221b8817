/*
 * Fills a bar cloned from a UI template with the share of life left, dividing as floats: 30 of 40
 * gives 0.75.
 */
#include "world/actors/plates/life_bar.h"

#include "assets/ui_resource.h"

namespace jade {

Ref<LifeBar> LifeBar::create() {
    return bindFields<LifeBar>(instantiate(UIResource::lifebar));
}

void LifeBar::show(int life, int maxLife) {
    if (maxLife != 0) uiProgressBar->setValue(static_cast<float>(life) / static_cast<float>(maxLife));
}

float LifeBar::value() const {
    return uiProgressBar->value();
}

}  // namespace jade
