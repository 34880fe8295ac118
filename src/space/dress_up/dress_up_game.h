// The play of the dress-up. The family come in one at a time and wish for their clothes, which the child taps or
// drags from the shelves. When all are dressed it begins anew.
#pragma once

#include "space/dress_up/entity_controller.h"

namespace engine {
class ParticleEmitter;
struct Gesture;
}  // namespace engine

class DressUpGame final : public Component {
public:
    static void Describe(Schema& schema);

    /// The item that would be taken now; empty between wishes.
    Ref<Entity> Wanted() const { return _wisher ? _wisher->currentWantedEntity : nullptr; }

private:
    void OnStart() override;
    Routine Play();
    Routine Dress(Ref<EntityPlayer> character);

    void Pick(const Gesture& gesture);
    void Carry(const Gesture& gesture);
    void LetGo();

    Ref<SceneObject> stand, wayOut;
    Ref<ParticleEmitter> sparkles;

    Ref<EntityController> _wardrobe;
    /// The character whose wish is showing.
    Ref<EntityPlayer> _wisher;
    Ref<Entity> _held;
};
