#pragma once

#include "services/tutorial/finger_tutorial.h"

namespace KUZ_Tutorials {

/// Shows the gestures one after another between two rows of markers. A press hides or shows the finger, and the
/// mouse's other button goes on to the next gesture.
class Test final : public Component {
public:
    static void Describe(Schema& schema);

    std::vector<Ref<SceneObject>> array;
    std::vector<Ref<SceneObject>> array2;
    std::vector<Ref<SceneObject>> array3;
    Ref<FingerTutorial> finger;

private:
    void OnCreate() override;
    void Check();
};

}  // namespace KUZ_Tutorials
