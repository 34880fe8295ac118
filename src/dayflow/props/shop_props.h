// Props for a shop, which no scene has yet: food, a shopping list, coins and a till's display.
#pragma once

#include "engine/script.h"
#include "framework/state/observable.h"

namespace Torvane::ScenesManagment {

/// Takes its kind's name when it starts.
class FoodStuff final : public Component {
public:
    // clang-format off
    enum class Food {
        Tort, TortSKlubnikoi, KeksiCvetnie, KeksiBolshie, Chipsi, HotDog, KeksiSVishney, Pizza, Ananas, Klubnika,
        Banan, Arbus, PakcLemon, PakcYabloko, PakcVinograda, PakcMoloko,
        ButilkaPersik, ButilkaOlivki, ButilkaVinograd, ButilkaBanan,
    };
    // clang-format on
    /// By kind.
    static constexpr std::array FoodPrice = {5, 5, 3, 4, 3, 1, 2, 4, 2, 1, 4, 1, 2, 2, 2, 2, 5, 5, 5, 2};

    static void Describe(Schema& schema);

    Food Type = Food::Tort;

    int GetPrice() const { return FoodPrice.at(static_cast<std::size_t>(Type)); }

private:
    void OnStart() override { Owner().name = EnumName(Type); }
};

/// The kinds to buy. The object "BuyList" shows them, each as a food with a child "CheckMark(Clone)".
class BuyList final : public Component {
public:
    static void Describe(Schema& schema);

    std::vector<Ref<SceneObject>> CheckMarks;

    /// Puts seven different kinds on the list, and returns their templates.
    std::vector<Ref<SceneObject>> CreateRandomBuyListTemplates();
    bool ContainsFood(Ref<FoodStuff> food) const;
    bool IsAllFoodBought() const;
    void SetAsBought(Ref<FoodStuff> food);
    void SetAsNotBought(Ref<FoodStuff> food);

private:
    void OnStart() override { _upBuyList = Find("BuyList"); }
    /// Logs an error, and gives nothing, for a food that is not on the list.
    Ref<SceneObject> ShownItemFor(Ref<FoodStuff> food) const;
    static Routine TickOff(Ref<SceneObject> item);

    std::vector<FoodStuff::Food> _foodToBye;
    Ref<SceneObject> _upBuyList;
};

enum class MoneyDenomination { One = 1, Two = 2, Five = 5, Ten = 10 };

class Money final : public Component {
public:
    static void Describe(Schema& schema);

    MoneyDenomination Denomination = MoneyDenomination::One;
};

/// Shows its three values in the texts "left", "right" and "center" of the object "RightPanel".
class PaymentScreen final : public Component {
public:
    CachedProp<int> MustPayMoney{0, nullptr};
    CachedProp<int> PaidMoney{0, nullptr};
    CachedProp<std::string> CenterText{{}, nullptr};

private:
    void OnCreate() override;
};

}  // namespace Torvane::ScenesManagment
