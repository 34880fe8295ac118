// The houses that the quadcopter flies past, and the registry of their addresses.
#pragma once

#include "delivery/street/scene_instance.h"
#include "engine/physics/physics.h"
#include "engine/ui/world_text.h"

namespace Quorvel {

/// Where the address flight leaves the colours of the house that it ended at.
inline constexpr const char* WallsColorKey = "wallsColor";
inline constexpr const char* RoofColorKey = "roofColor";

enum class HouseType {
    STATIC,        ///< may carry a mailbox on each pass
    INTERACTABLE,  ///< shows its address when tapped
};

/// One house of the street. The objects "walls" and "roof" below it take its colours.
class HouseController final : public Component, public PressListener {
public:
    static void Describe(Schema& schema);

    HouseType houseType = HouseType::STATIC;
    Color wallsColor;
    Color roofColor;
    /// 0 until the first tap.
    int currentHouseAddress = 0;

    /// Puts up an open mailbox, a little less than half the time.
    void SetChildMailbox(bool isFirstSetting);

    void SetChildCanvas();
    void DefineHouseNumberOnClick();
    void SetAddress(int address);
    void EnableAddressLabel();
    Routine ShowAddressLabel();
    /// Aims the beam from the quadcopter at a point.
    void BindProjector(Vec2 point);
    /// Holds the beam on the tapped point for a moment.
    Routine HandleProjectorPositioningByDelay();
    Routine MoveQuadcopterToHouse();
    void PlayWowEffect();
    void SerializeHouseColor() const;

private:
    /// A house that is carried back beyond this, out of sight, rolls for a mailbox.
    static constexpr float checkPostitionX = 18;
    static constexpr float scanningDelay = 0.6f;

    void OnCreate() override;
    void Update() override;
    void OnPress() override;
    Routine AnswerTap();

    Ref<SceneObject> _currentOpenededMailBox;
    bool _isRandomisingAllowed = false;
    Ref<SceneObject> _addressCanvas;
    Vec3 _addressCanvasOriginScale;
    Ref<WorldText> _currentChildText;
    Ref<SceneObject> _projector;
    bool _isLevelEndReached = false;
};

/// Hands the addresses out as houses are tapped. It is built when it is first enabled.
class HousesController final : public Component, public SceneInstance<HousesController> {
public:
    static void Describe(Schema& schema);
    static std::vector<int> SuffleArray(std::vector<int> numbers);

    static inline StaticEvent<> OnHousesInited;

    /// The parents of the two rows of houses.
    Ref<SceneObject> housesController1;
    Ref<SceneObject> housesController2;
    /// The beam, which all houses share.
    Ref<SceneObject> projector;

    /// After a long search this is nearly always the wanted address.
    int GetFreeRandomHouseAddress();
    int GetHousesNumber() const { return static_cast<int>(_houses.size()); }
    /// Enables every house.
    void RandomizeAddresses();

private:
    void OnCreate() override { Publish(this); }
    void OnStart() override;
    void Update() override;

    std::vector<Ref<HouseController>> _houses;
    std::vector<int> _addreses;
    float _levelTimer = 0;
};

/// A marker with no behaviour.
class AudioCtrl final : public Component {};

}  // namespace Quorvel
