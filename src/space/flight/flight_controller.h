#pragma once

#include "engine/script.h"

class FlightObstacle;
class PlanetBG;

/// Runs the rocket flight: a fixed number of sets of planets fall past the rocket, and then it lands.
class FlightController final : public Component {
public:
    static void Describe(Schema& schema);

    static inline RunState<Ref<FlightController>> Instance;
    static inline StaticEvent<> StartLanding;
    /// With the share of the way that the set which has just entered stands for.
    static inline StaticEvent<float> PassedObstacleEvent;

    /// How fast all sets fall. It grows during the run.
    float ObstacleVelocity = 4;

    /// Each named after its planet.
    std::vector<Ref<SceneObject>> PlanetsBGList;
    /// More than can be in play at once.
    std::vector<Ref<SceneObject>> ObstaclePrefabList;
    std::vector<Picture> obstaclesSprites;
    std::vector<Picture> mas_landingPlanetSprite;
    Ref<Sprite> landingPlanet;
    Ref<Sprite> starsBG;
    Ref<SceneObject> obstacleSpawnerTransform;
    Ref<SceneObject> LandingPlanetTarget;
    Ref<SceneObject> RocketLandingTransform;
    Ref<SceneObject> coinPrefab;
    Ref<SceneObject> fingerFlightTutorial;
    /// How far below the top edge the newest set is when the next one enters.
    float obstacleStep = 2;
    float accelerationSpeed = 0.05f;
    int maxObstacleCount = 30;

    // The flight itself reads neither.
    Picture targetPlanetSprite;
    Ref<PlanetBG> planet;

    void AddNewObstacle();
    void RefreshObstacle(Ref<FlightObstacle> ob);
    void InitTutorial();
    void OnStarsAppear();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void Update() override;

    void CreateLaunchBackground() const;
    void ShowLandingPlanet();
    void Land();

    std::vector<Ref<FlightObstacle>> allObstacleList;
    /// Oldest first.
    std::vector<Ref<FlightObstacle>> activeObstacleList;
    float gameScalePart = 0;
    int obstacleCount = 0;
    bool isObstaclesReady = false;
    bool isTutorialShown = false;
};
