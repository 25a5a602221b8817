// What hangs on an entity: other entities, effects and frame triggers.

#include "core/game_main.h"
#include "engine/scene/node.h"
#include "scene/effects/effect.h"
#include "scene/entity.h"

namespace jade {

bool Entity::AddTo(const Ref<Entity>& entity, const Ref<Node>& node) {
    if (entity) {
        if (!entity->IsUseable()) return false;
        // Leaves the former parent's list first, so that an entity is listed under one parent.
        // With the same parent the entry stays, and AddChild adds no second one.
        if (parentEntity_ && parentEntity_ != entity) std::erase(parentEntity_->childrenEntity_, this);
        parentEntity_ = entity;
        entity->AddChild(this);
    }
    // Remembered as well as applied, because beforeReady puts the root under it again when a model
    // arrives.
    parent = node;
    if (!root) return false;
    root->setParent(node);
    setTransform();
    return true;
}

void Entity::AddChild(const Ref<Entity>& child) {
    if (!child || !child->IsUseable()) return;
    // A child leaves the list by the end of its life.
    std::erase_if(childrenEntity_, [](const Handle<Entity>& known) { return !known; });
    if (std::find(childrenEntity_.begin(), childrenEntity_.end(), child) == childrenEntity_.end()) {
        childrenEntity_.emplace_back(child);
    }
}

// Returns a copy that holds strong references, so a caller can detach children while it loops.
std::vector<Ref<Entity>> Entity::childrenEntity() const {
    std::vector<Ref<Entity>> children;
    for (const Handle<Entity>& child : childrenEntity_) {
        if (child) children.push_back(child);
    }
    return children;
}

void Entity::RemoveFrom(const Entity* entity) {
    // A child that has since moved to another parent stays there when its former parent lets go.
    if (parentEntity_ && parentEntity_ != entity) return;
    if (parentEntity_) std::erase(parentEntity_->childrenEntity_, this);
    parentEntity_.reset();
    parent.reset();
    if (root) root->setParent(GameMain::RootEffectPool);
}

void Entity::removeParentAndChildren() {
    if (parentEntity_) std::erase(parentEntity_->childrenEntity_, this);
    parentEntity_.reset();
    parent.reset();
    // The list is swapped out first: RemoveFrom may erase from it, which would break a loop over
    // the member itself.
    for (const Handle<Entity>& child : std::exchange(childrenEntity_, {})) {
        if (child) child->RemoveFrom(this);
    }
}

void Entity::PlayEffect(const std::string& effectID, const Ref<Node>& spot, bool isSimulator) {
    const Ref<Node> place = spot ? spot : GetMesh();
    // The lookup adds an empty entry for a new id, so it comes last, after the other tests. The
    // handle of an effect that has ended is empty too, so the same id can play again.
    if (!Effect::isEffectID(effectID) || !place || !IsUseable() || effects_[effectID]) return;
    const Ref<Effect> effect = Effect::Request(effectID);
    if (isSimulator) {
        effect->nodeX = nodeX;
        effect->nodeY = nodeY;
    } else {
        effect->isSpot = true;
        effect->AddTo(this, place);
    }
    effect->setActive(true);
    // Registered before doLoad, as a cached model arrives inside that call.
    effects_[effectID] = effect;
    effect->doLoad();
}

void Entity::RemoveEffect(const std::string& effectID) {
    if (!isReady_ || !IsUseable()) return;
    if (const auto entry = effects_.extract(effectID)) Effect::Release(entry.mapped());
}

TimerId Entity::AddFrameTrigger(FrameHandler handler, int frame, ValueList param) {
    if (!IsUseable()) return NO_TIMER;
    const auto fire = [this, handler = std::move(handler)](TimerTask& task) {
        // Its id leaves the list before the handler runs, so the handler may add or remove
        // triggers freely.
        std::erase(frameTriggers_, task.id);
        handler(task.param);
    };
    // Ten frames, for example, make a delay of 330 ms.
    return frameTriggers_.emplace_back(
        GameMain::timerMgr->setTimeout({this, fire}, frame * FRAME_MS, std::move(param)));
}

void Entity::RemoveFrameTrigger(TimerId trigger) {
    // An id that is not in this entity's list is ignored, so timers of others are not cleared.
    if (std::erase(frameTriggers_, trigger)) GameMain::timerMgr->clearTask(trigger);
}

void Entity::RemoveAllFrameTrigger() {
    for (const TimerId trigger : frameTriggers_) GameMain::timerMgr->clearTask(trigger);
    frameTriggers_.clear();
}

}  // namespace jade
