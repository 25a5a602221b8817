#pragma once

#include <string>

#include "engine/base/callback.h"

namespace jade {

/// Brings the creation stage's models and effects into their caches, so that the stage opens without a visible load.
class CreateRolePreload final : public Object {
public:
    /// After each arrival, which may be inside `start`.
    Action onProgress;

    void start();
    int needLoadModelCount() const { return models_; }
    int needLoadEffectCount() const { return effects_; }
    bool isDone() const { return models_ == 0 && effects_ == 0; }

private:
    void loadModel(uint32_t profession);
    void loadEffect(const std::string& name);

    int models_ = 0;
    int effects_ = 0;
};

}  // namespace jade
