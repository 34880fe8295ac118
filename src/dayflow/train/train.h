// A carriage of the mail train, and the loose boxes in its doorway.
#pragma once

#include "engine/script.h"
#include "framework/state/observable.h"

namespace Torvane {

/// A box that may or may not be there. Inside the carriage it has a twin with the same number.
class DisapperableBox final : public Component {
public:
    static void Describe(Schema& schema);

    int Number = 0;

    /// That of its "box_sprite".
    engine::Color Color() const;
    void SetColor(engine::Color color);

private:
    engine::Color _color;
};

/// Stands directly in a cell of the scene's `EndlessRoad`, and takes a new look whenever that cell comes round.
class Train final : public Component {
public:
    static void Describe(Schema& schema);

    /// Setting it paints the carriage.
    CachedProp<engine::Color> Color{{}, nullptr};
    /// The first colour, and afterwards the latest.
    engine::Color StartValue;

    /// Draws a colour, which boxes are there, and their colours.
    void OnChangePosition();

private:
    void OnCreate() override;
    void Paint(const engine::Color& color);
};

/// Tints the sprite of each of the group's direct children.
void PaintChildren(Ref<SceneObject> group, Color color);
/// The opaque colour with its brightness multiplied.
Color Brightened(Color color, float factor);

}  // namespace Torvane
