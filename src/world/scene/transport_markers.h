#pragma once

#include <vector>

#include "core/value.h"

namespace jade {

class Entity;
class NamePanel;

/// The ways off a map and between its regions: their cells on the walk mask, their effects and the transports' names.
class TransportMarkers final : public Object {
public:
    /// Replaces the effects and names shown. Marks stay on a mask for as long as it lasts.
    void createTransport(int64_t pMapID);
    void removeTransport();

private:
    Ref<Entity> addEffect(const char* resourceID, uint16_t nodeX, uint16_t nodeY);
    void onTransportEffectLoaded(const Entity& effect, const Ref<Row>& point);

    std::vector<Ref<Entity>> transportEffect_;
    std::vector<Ref<NamePanel>> transportNamePanels_;
};

}  // namespace jade
