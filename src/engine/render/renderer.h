#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;

/// Back to front.
enum class SortingLayer { Background, Default, Foreground, up1, up2, up4, up5, UI, Top };

/// Base of everything that a camera draws: by sorting layer, then order, then far to near, then age.
class Renderer : public Component {
public:
    static void Describe(Schema& schema);

    SortingLayer sortingLayer = SortingLayer::Default;
    int order = 0;
    /// Multiplies the renderer's own colours. Fades of whole objects change its alpha.
    Color materialColor;

    /// The box round what is drawn, in the world.
    virtual Bounds WorldBounds() const = 0;
    /// The painter comes set to world coordinates. Drawing must change no state of the game.
    virtual void Draw(Painter& painter) const = 0;
    /// The picture to load ahead with the scene, if any.
    virtual Picture MainPicture() const { return {}; }

    /// Those that are active and enabled, oldest first.
    static std::vector<Ref<Renderer>> All();

protected:
    Renderer();
};

}  // namespace engine
