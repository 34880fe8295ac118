/*
 * Picks random templates from four lists, collects their copies in the shared `items`, and then
 * places them all in one pass. Apart from that, a routine throws an object along an arc whose
 * speed it works out from the distance, the angle and the gravity.
 */
#include "framework/scene/item_spawn.h"

namespace {

constexpr float AreaWidth = 6.5f;
constexpr float AreaHeight = 2;

/// One from each of two to four slices of the list, so that the picks are spread over it.
void SpawnSome(const std::vector<Ref<SceneObject>>& templates) {
    if (templates.empty()) return;
    const int size = static_cast<int>(templates.size());
    const int slices = Random::Range(2, 5);
    for (int i = 0; i < slices; ++i) {
        // Whole-number bounds leave no gap or overlap: ten templates in three slices give indices
        // 0 to 2, 3 to 5 and 6 to 9.
        ItemSpawn::items->push_back(Instantiate(templates[Random::Range(size * i / slices, size * (i + 1) / slices)]));
    }
}

}  // namespace

void ItemSpawn::Describe(Schema& schema) {
    schema.Field("FatherObjects", &ItemSpawn::FatherObjects);
    schema.Field("MotherObjects", &ItemSpawn::MotherObjects);
    schema.Field("TavviObjects", &ItemSpawn::TavviObjects);
    schema.Field("BrommelObjects", &ItemSpawn::BrommelObjects);
}

void ItemSpawn::OnStart() {
    Owner().KeepAcrossScenes();
    items->clear();
    for (const auto* templates : {&FatherObjects, &MotherObjects, &TavviObjects, &BrommelObjects})
        SpawnSome(*templates);

    const Rect area = Rect::Around(Owner().Position().XY(), {AreaWidth, AreaHeight});
    for (const auto& item : *items) {
        item->SetParent(Owner());
        // Heights start at the centre, so only the upper half of the area is used.
        item->SetPosition({Random::Range(area.min.x, area.max.x), Random::Range(area.Center().y, area.max.y)});
    }
}

Routine NotUsedButInteresting::SimulateThrowByCurve(Ref<SceneObject> bullet, Vec3 start, Vec3 target, float firingAngle,
                                                    float gravity) {
    bullet->SetPosition(start);
    const Vec3 way = target - start;
    const float angle = Radians(firingAngle);
    // The level-range formula solved for speed. It needs a positive gravity and an angle strictly
    // between 0 and 90 degrees. For a distance of 10, 45 degrees and a gravity of 9.8, the speed
    // is 9.9, both parts are 7 and the flight lasts 1.43 s.
    const float speed = std::sqrt(way.Length() * gravity / std::sin(2 * angle));
    const float forward = speed * std::cos(angle);
    const float upward = speed * std::sin(angle);
    const float flightSeconds = way.Length() / forward;

    bullet->SetEulerAngles(
        {Degrees(std::atan2(-way.y, std::hypot(way.x, way.z))), Degrees(std::atan2(way.x, way.z)), 0});
    for (float elapsed = 0; elapsed < flightSeconds;) {
        // The upward part reaches 0 halfway, after 0.71 s in that example, and then turns
        // negative, which brings the bullet back to the line towards the target.
        bullet->Translate(Vec3(0, upward - gravity * elapsed, forward) * Time::Delta());
        elapsed += Time::Delta();
        co_await NextFrame();
    }
}
