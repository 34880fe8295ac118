// Where the conveyor's parcels come from.
#pragma once

#include "engine/scene/scene_event.h"
#include "engine/script.h"

namespace Torvane {
class DesireSticker;
}

namespace Torvane::ScenesManagment {

using GeneratedEvent = SceneEvent<Ref<SceneObject>>;

/// What all generators share.
struct RightParcelQuota {
    bool AllowGenerateRightParcels = true;
    int MaxQuantityOfPackagesWithRightDepartmentsPerLevel = 0;
    /// Made, and not yet at an end point.
    int GeneratedPackagesWithRightDepartments = 0;
};

/// Makes a parcel at a steady period. One in four has the wanted number, and one does after a long time without.
class ParcelGenerator final : public Component {
public:
    static void Describe(Schema& schema);
    static inline RunState<RightParcelQuota> Shared;

    bool AutoGeneration = true;
    /// Shortened once, by age, when the generator is created.
    float PeriodGenerationPackages = 3;
    Ref<DesireSticker> DesireStiker;
    /// A head start for the first parcel.
    float StartWithTime = 0;
    float MaxTimeNotGeneratingPackageWithRightDepartments = 10;
    Ref<SceneObject> PositionToSetOn;
    Event<Ref<SceneObject>> OnObjectGenerated;
    GeneratedEvent OnObjectGeneratedUI;

    Ref<SceneObject> GenerateRandomPackage();
    Routine AutoGenerate();

private:
    void OnCreate() override;
    void OnEnable() override;
    bool IsRightOneDue() const;

    std::vector<Ref<SceneObject>> _templates;
    float _timeSinceLastGeneration = 0;
    double _timeWhenLastPackageWithRightDepartmentsWasGenerated = 0;
};

/// One belt: it puts each parcel of its generator on a tray, and sends that off from its child "Begin".
class Carriage final : public Component {
public:
    static void Describe(Schema& schema);

    Ref<ParcelGenerator> GeneratorForCarriage;
    int SpriteOrder = 0;
    float PeriodOfGeneration = 3;

private:
    void OnCreate() override;
    void PutOnTray(Ref<SceneObject> parcel);
};

}  // namespace Torvane::ScenesManagment
