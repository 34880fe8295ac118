#pragma once

#include "engine/animation/animator.h"
#include "engine/script.h"

namespace Quorvel {
class CanvasUIController;
}

namespace Quorvel::LevelController {

/// Base of the tasks that begin in the post office, where the postal worker says a line and walks out, and go on in
/// the street.
class StreetTask : public Component {
public:
    static void Describe(Schema& schema);

    Ref<SceneObject> indoors;
    Ref<SceneObject> outdoors;
    /// The postal worker indoors.
    Ref<Animator> bluvo;

    /// Cuts the intro short. Only the first press counts, and none once the intro has run out.
    void OnSkipButtonClick();
    /// Begins the outdoor part.
    virtual void PlayAfterIntroPhraseActions() = 0;

protected:
    explicit StreetTask(std::string introLine) : _introLine(std::move(introLine)) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    static void PlayIndoorMusic();
    /// Shows the post office and runs `intro` in it. After a skip this never ends.
    Routine StayIndoors(Routine intro);
    /// The intro itself. `speech` says the line.
    Routine TalkAndWalkOut(Routine speech);
    Routine NarrateIntroLine();
    virtual void AfterSkip() { PlayAfterIntroPhraseActions(); }
    void GoOutdoors(const std::string& music);

    const std::string& IntroLine() const { return _introLine; }

private:
    std::string _introLine;
    RoutineHandle _sayIntroPhrasesRoutine;
    /// May be absent.
    Ref<CanvasUIController> _uiController;
};

}  // namespace Quorvel::LevelController
