// What Tavi takes along from the platform into a carriage, and back.
#pragma once

#include "engine/script.h"

namespace Torvane {

class Train;

/// Lives below the application root from the first carriage visit until a scene other than the train's two loads.
class ValuesBetweenScenes final : public Component {
public:
    /// Replaces any earlier carrier, and takes the cart and the carriage's boxes out of the scene.
    static void Pack(const Train& train, Ref<SceneObject> cart);

    Ref<SceneObject> DisapperableBoxsesHolder;
    Color VagonColor;
    Ref<SceneObject> Cart;

    std::vector<Ref<SceneObject>> GetDisapperableBoxes() const { return DisapperableBoxsesHolder->Children(); }
    void RemoveDisapperableBoxes() const;
    void SetDisapperableBoxes(const std::vector<Ref<SceneObject>>& boxes) const;

    /// Takes the cart out of the scene that is being left.
    void CarryCart() const;
    /// Stands the carried cart in the place of the scene's own, which is destroyed.
    void ExchangeCart() const;
    /// Gives each twin below `group` its carried box's colour, or hides it when that box was not there.
    void MatchBoxes(Ref<SceneObject> group) const;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// For the return button: once the screen is dark, removes the carrier and every cart.
void RemoveCartBeforeLeaveScene();

}  // namespace Torvane
