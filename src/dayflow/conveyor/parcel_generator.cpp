/*
 * Produces parcels at intervals and sends them along a belt on trays. Each ParcelGenerator keeps
 * its own clock, but all draw on one shared quota of parcels that bear the wanted number.
 * AutoGenerate makes a parcel and announces it through its two events. A Carriage adds a generator
 * to its own object and answers the first event by building a tray, putting the parcel on it and
 * starting it on its way.
 */
#include "dayflow/conveyor/parcel_generator.h"

#include "dayflow/conveyor/way_points.h"
#include "dayflow/parcels/parcel.h"
#include "extenders/extenders.h"
#include "framework/sorting/sorters.h"
#include "framework/state/game_settings.h"

namespace Torvane::ScenesManagment {
namespace {

constexpr float RightParcelChance = 0.25f;
constexpr float PlaceOnTray = 0.3f;
constexpr int TrayAdditionalOrder = 200;

}  // namespace

void ParcelGenerator::Describe(Schema& schema) {
    schema.Field("AutoGeneration", &ParcelGenerator::AutoGeneration);
    schema.Field("PeriodGenerationPackages", &ParcelGenerator::PeriodGenerationPackages);
    schema.Field("StartWithTime", &ParcelGenerator::StartWithTime);
    schema.Field("MaxTimeNotGeneratingPackageWithRightDepartments",
                 &ParcelGenerator::MaxTimeNotGeneratingPackageWithRightDepartments);
    schema.Field("PositionToSetOn", &ParcelGenerator::PositionToSetOn);
    schema.Field("OnObjectGeneratedUI", &ParcelGenerator::OnObjectGeneratedUI);
}

void ParcelGenerator::OnCreate() {
    const bool isYoungest = GameSettings::IsYoungest();
    _templates = LoadTemplates("Prefabs/Parcels");
    // The limit is shared, so every generator writes it as it is created; all of them write the
    // same value, and their order does not matter.
    Shared->MaxQuantityOfPackagesWithRightDepartmentsPerLevel = isYoungest ? 10 : 6;
    if (StartWithTime > PeriodGenerationPackages) {
        Log::Info("<color=blue>StartWithTime must be lower then PeriodGenerationPackages</color>");
    } else {
        // A head start: the clock begins as if this much time had passed. One longer than the
        // period is ignored.
        _timeSinceLastGeneration += StartWithTime;
    }
    DesireStiker = FindComponent<DesireSticker>(true);
    // The head start was compared with the period before this cut. With a period of 5 s and a head
    // start of 2 s, the factor 0.85 gives 4.25 s, so the first parcel comes after about 2.25 s.
    PeriodGenerationPackages *= isYoungest ? 0.9f : 0.85f;
}

void ParcelGenerator::OnEnable() {
    if (AutoGeneration) Start(AutoGenerate());
}

Routine ParcelGenerator::AutoGenerate() {
    for (;;) {
        if (_timeSinceLastGeneration >= PeriodGenerationPackages) {
            const auto parcel = GenerateRandomPackage();
            OnObjectGenerated(parcel);
            OnObjectGeneratedUI(parcel);
            _timeSinceLastGeneration = 0;
        } else {
            // Time is added frame by frame, and the surplus is dropped when the clock resets, so
            // the real interval is slightly longer than the period.
            _timeSinceLastGeneration += Time::Delta();
        }
        co_await EndOfFrame();
    }
}

bool ParcelGenerator::IsRightOneDue() const {
    const RightParcelQuota& quota = *Shared;
    if (!quota.AllowGenerateRightParcels) return false;
    // With a limit of 6, the seventh and later parcels get other numbers until the shared count is
    // reset.
    if (quota.GeneratedPackagesWithRightDepartments >= quota.MaxQuantityOfPackagesWithRightDepartmentsPerLevel) {
        return false;
    }
    const double waited = Time::Now() - _timeWhenLastPackageWithRightDepartmentsWasGenerated;
    // Each parcel has a one in four chance. Should luck fail for longer than the maximum wait, the
    // next one is right whatever the roll. The wait is measured for this generator alone, unlike
    // the count.
    return Rand::Chance(RightParcelChance) || waited > MaxTimeNotGeneratingPackageWithRightDepartments;
}

Ref<SceneObject> ParcelGenerator::GenerateRandomPackage() {
    const auto parcel = Instantiate(Random::Pick(_templates))->Get<Parcel>();
    if (IsRightOneDue()) {
        _timeWhenLastPackageWithRightDepartmentsWasGenerated = Time::Now();
        ++Shared->GeneratedPackagesWithRightDepartments;
        parcel->Relabel(DesireStiker->Number);
    } else {
        // The wanted number is left out of the draw, so a parcel outside the quota cannot match by
        // accident and go uncounted.
        parcel->Relabel(AnyDepartmentBut(DesireStiker->Number));
    }
    parcel->Owner().SetPositionXY(Get2DPosition(PositionToSetOn));
    return parcel;
}

void Carriage::Describe(Schema& schema) {
    schema.Field("SpriteOrder", &Carriage::SpriteOrder);
    schema.Field("PeriodOfGeneration", &Carriage::PeriodOfGeneration);
}

void Carriage::OnCreate() {
    GeneratorForCarriage = AddComponentWithInit<ParcelGenerator>(Owner(), [this](ParcelGenerator& generator) {
        generator.PositionToSetOn = FindChild(Owner(), "Begin");
        // The generator's OnCreate shortens the period it finds, so a period assigned after that
        // would run at full length.
        generator.PeriodGenerationPackages = PeriodOfGeneration;
        generator.OnObjectGenerated += {this, &Carriage::PutOnTray};
    });
}

void Carriage::PutOnTray(Ref<SceneObject> parcel) {
    const auto begin = FindChild(Owner(), "Begin");
    // The tray is created below the starting point and then detached, so it rides independently of
    // the carriage. The parcel is its child and travels with it.
    const auto tray = CreateChild(begin, LoadTemplate("Prefabs/Carriage"));
    parcel->SetParent(tray);
    tray->SetParent(nullptr);
    // Shifts the parcel sideways in the tray's own space, which is why it must already be the
    // tray's child.
    parcel->SetLocalPosition(parcel->LocalPosition() + Vec3(PlaceOnTray, 0));
    parcel->Get<Parcel>()->SetSpriteOrder(SpriteOrder);
    begin->Get<BeginPoint>()->StartHandleWay(tray);
    tray->Add<GroupSorter>()->SetGroupAdditionalOrder(TrayAdditionalOrder);
}

}  // namespace Torvane::ScenesManagment
