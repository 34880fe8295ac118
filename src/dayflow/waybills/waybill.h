// What signing and stamping share: a sheet that slides up over any scene, with a framed box that blinks as a hint.
#pragma once

#include "dayflow/flow/game_phase.h"
#include "engine/script.h"

namespace engine {
class ClipPlayer;
class Sprite;
}  // namespace engine

namespace KUZ_Tutorials {
class FingerTutorial;
}

namespace Torvane {
class HelpByTimeIfUserDontDoRightAction;
}

namespace Quorvel {
inline namespace LevelController {

/// Once made, a waybill runs by itself. Its host waits for `isLevelEnded`, and may then remove it.
class WaybillController : public Component {
public:
    static void Describe(Schema& schema);

    Ref<SceneObject> waybill;
    /// Where the sheet stops, measured from the middle of the view.
    float waybillTargetPosY = 0;
    /// Dims the host's scene while the sheet is up.
    Ref<Sprite> veil;
    bool isLevelEnded = false;

    Routine WaitForEnd();

protected:
    /// Makes a copy of a template, `rise` above the middle of the view.
    static Ref<SceneObject> Open(std::string_view path, float rise);

    void OnDestroy() override;
    /// Makes the judge, which is not started. Its hint is the reminder and the blinking border.
    void CreateJudge(const std::string& reminder);
    void SlideIn(float cameraSize, float seconds);
    void SlideOut(float seconds);
    void BlinkBorder();
    void FadeBorder();

    Ref<ClipPlayer> _border;
    Ref<Torvane::HelpByTimeIfUserDontDoRightAction> userHelpController;
    Ref<KUZ_Tutorials::FingerTutorial> finger;

private:
    float startPosYWaybill = 0;
};

}  // namespace LevelController
}  // namespace Quorvel
