/*
 * Keeps a shopping list in step with its picture, and passes a till's values on to the texts that
 * display them. CreateRandomBuyListTemplates fills the list, and the later calls look a food up
 * there by its kind before they touch the check mark of the matching item. The picture is found
 * when the component starts, so nothing can be ticked off before that.
 */
#include "dayflow/props/shop_props.h"

#include "engine/ui/world_text.h"
#include "extenders/extenders.h"

namespace Torvane::ScenesManagment {
namespace {

constexpr std::size_t KindsOnAList = 7;
constexpr const char* CheckMarkName = "CheckMark(Clone)";

void Show(const char* place, std::string text) {
    FindChild(Find("RightPanel"), place)->Get<WorldText>()->text = std::move(text);
}

}  // namespace

void FoodStuff::Describe(Schema& schema) {
    schema.Field("Type", &FoodStuff::Type);
}

void BuyList::Describe(Schema& schema) {
    schema.Field("CheckMarks", &BuyList::CheckMarks);
    schema.Method("SetAsBought", &BuyList::SetAsBought);
    schema.Method("SetAsNotBought", &BuyList::SetAsNotBought);
}

std::vector<Ref<SceneObject>> BuyList::CreateRandomBuyListTemplates() {
    auto kinds = EnumEntries<FoodStuff::Food>();
    Random::Shuffle(kinds);
    // Keeping the front of the shuffled kinds gives a random choice without repeats. There must be
    // at least seven kinds, or resize would pad the list with blank entries.
    kinds.resize(KindsOnAList);
    std::vector<Ref<SceneObject>> templates;
    for (const auto& kind : kinds) {
        templates.push_back(LoadTemplate(fmt::format("Prefabs/Foods/{}", kind.name)));
        _foodToBye.push_back(templates.back()->Get<FoodStuff>()->Type);
    }
    return templates;
}

bool BuyList::ContainsFood(Ref<FoodStuff> food) const {
    return IndexOf(_foodToBye, food->Type) >= 0;
}

bool BuyList::IsAllFoodBought() const {
    // An empty CheckMarks counts as everything bought, since all_of is true for no elements.
    return std::ranges::all_of(CheckMarks, [](const auto& mark) { return mark->IsActive(); });
}

Ref<SceneObject> BuyList::ShownItemFor(Ref<FoodStuff> food) const {
    if (!ContainsFood(food)) {
        Log::Write({.level = LogLevel::Error, .message = "Wrong food.", .context = food->Owner().name});
        return {};
    }
    const auto shown = _upBuyList->GetAllInChildren<FoodStuff>();
    // A kind that is on the list but missing from the picture makes at throw, as IndexOf is then
    // negative.
    return shown.at(IndexOf(shown, [&](const auto& item) { return item->Type == food->Type; }));
}

void BuyList::SetAsBought(Ref<FoodStuff> food) {
    if (const auto item = ShownItemFor(food)) Start(TickOff(item));
}

Routine BuyList::TickOff(Ref<SceneObject> item) {
    // Read before the pulse, because its steps are multiples of this size and the last one returns
    // to it.
    const Vec3 size = item->LocalScale();
    co_await PulseSize(item, {{size * 2.2f, 0.4f}, {size, 0.4f}, {size * 0.9f, 0.2f}, {size, 0.2f}});
    FindChild(item, CheckMarkName)->SetActive(true);
}

void BuyList::SetAsNotBought(Ref<FoodStuff> food) {
    if (const auto item = ShownItemFor(food)) FindChild(item, CheckMarkName)->SetActive(false);
}

void Money::Describe(Schema& schema) {
    schema.Field("Denomination", &Money::Denomination);
}

void PaymentScreen::OnCreate() {
    // Replaces the props built without a callback, so a value set before this runs is lost.
    MustPayMoney = {0, [](int sum) { Show("left", std::to_string(sum)); }};
    PaidMoney = {0, [](int sum) { Show("right", std::to_string(sum)); }};
    CenterText = {"=", [](const std::string& sign) { Show("center", sign); }};
}

}  // namespace Torvane::ScenesManagment
