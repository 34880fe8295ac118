#pragma once

#include <optional>

#include "engine/script.h"

namespace Torvane::ScenesManagment {

/// On a camera: lets the child drag a picture that is larger than the screen. The view glides on after a quick swipe.
class CameraObserve final : public Component {
public:
    static void Describe(Schema& schema);

    /// The view stays inside this picture, by the four margins.
    Ref<Sprite> Borders;
    bool UseInirtia = true;
    /// What is left of the glide's speed after each frame.
    float InertiaReduse = 0.8f;
    float LeftOffset = 2;
    float RightOffset = 2;
    float UpOffset = 2;
    float DownOffset = 2;
    bool IsScrollingNow = false;

    void EnableDisable(bool enable);
    void CalculateBorders();
    static bool IsPointerOverUIObject();

private:
    struct Press {
        Vec2 world;
        Vec2 viewport;
        double time;
    };

    void OnStart() override;
    void LateUpdate() override;
    Press PressHere() const;
    void LetGo();
    void MoveBy(Vec2 step) const;

    Ref<Camera> _camera;
    /// Where the camera's centre may be.
    Rect _limits;
    std::optional<Press> _press;
    Vec2 _swipeDirection;
    float _acceleration = 0;
};

}  // namespace Torvane::ScenesManagment
