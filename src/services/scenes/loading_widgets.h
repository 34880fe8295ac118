// Pieces of the loading indicator that follow the loader's progress while they are enabled.
#pragma once

#include "engine/script.h"

namespace KUZ::SceneManagement {

class LoadingWidget : public Component {
protected:
    virtual void ShowProgress(float progress) = 0;
    virtual void ShowStart() { ShowProgress(0); }

private:
    void OnEnable() final;
    void OnDisable() final;
};

/// Fills the image on its object.
class LoadingIndicator final : public LoadingWidget {
    void ShowProgress(float progress) override;
};

/// Writes a percentage into the label on its object.
class LoadingPercent final : public LoadingWidget {
    void ShowProgress(float progress) override;
    void ShowStart() override;
};

/// Grows its element to the right.
class LoadingProgressRect final : public LoadingWidget {
    void ShowProgress(float progress) override;
};

/// Fades its object in once loading has taken a while, so that a quick load does not flash it, and turns a spinner.
class LoadingEmblem final : public Component {
public:
    static void Describe(Schema& schema) { schema.Field("spinner", &LoadingEmblem::_spinner); }

private:
    void OnEnable() override;
    void Update() override;

    Ref<SceneObject> _spinner;
    double _enabledAt = 0;
};

}  // namespace KUZ::SceneManagement
