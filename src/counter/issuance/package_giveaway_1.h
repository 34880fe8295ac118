#pragma once

#include "counter/issuance/parcel_picking.h"

namespace KUZ_Tutorials {
class FingerTutorial;
}

/// Issuance from the shelf behind the counter, by number. For a parcel that has not come there is the OK button.
class PackageGiveaway1 final : public ParcelPicking {
public:
    /// Whether the consumer at the counter got the parcel.
    bool packageFound = false;

    Routine MoveToCorrectPlace(Ref<SceneObject> from, Ref<SceneObject> to) override;
    /// Takes a parcel out of play after a second.
    Routine DropCorret(Ref<DragGame_Child> parcel, Ref<DragGame_Parent> target);
    /// Dips the object "BUTTON" and raises it again.
    Routine PushButton();

private:
    void OnStart() override;
    void Update() override;

    Routine Serve() override;
    Routine ExplainTask();
    void HideFingerAtTouch();
    void ReportMissing();
    void OnParcelTapped(Ref<DragGame_Child> parcel);
    void OnParcelFound() override;
    void StartHelp() override;

    Ref<SceneObject> _okButton;
    Ref<KUZ_Tutorials::FingerTutorial> finger;
};
