#pragma once

#include "counter/issuance/parcel_picking.h"

/// Issuance from the store room, by looks. The camera follows each consumer there and back, and a wrong parcel gets
/// an answer.
class PackageGiveaway3 final : public ParcelPicking {
public:
    /// The counter, and the store room.
    static constexpr Vec3 cameraPos1{-18.8384f, 0, -10};
    static constexpr Vec3 cameraPos2{-3.43f, 0, -10};

    Routine MoveToCorrectPlace(Ref<SceneObject> from, Ref<SceneObject> to) override;

private:
    void OnStart() override;
    void Update() override;

    Routine Serve() override;
    Routine SignBill();
    void PanTo(Vec3 view);
    void MoveCamera();
    void OnWrongParcel() override;
    /// A wrong parcel's answer to a tap, until the end of which further wrong taps get none.
    Routine PulseOnce(Ref<SceneObject> obj);
    void StartHelp() override;

    Vec3 cameraPos;
    bool moveCamera = false;
    bool pulsing = false;
};
