/*
 * Enters the counter game's component types into the registry that it is given. The types of the
 * shared drag game, the package giveaways and the payment games are added right here in five
 * calls, and three further functions add those of the call, the props and the security check. It
 * keeps no state of its own and only passes the same registry on.
 */
#include "counter/register.h"

#include "counter/call/register.h"
#include "counter/issuance/package_giveaway_1.h"
#include "counter/issuance/package_giveaway_2.h"
#include "counter/issuance/package_giveaway_3.h"
#include "counter/payment/card_games.h"
#include "counter/payment/cash_games.h"
#include "counter/payment/payment_controller.h"
#include "counter/props/register.h"
#include "counter/scanner/register.h"
#include "counter/shared/drag_game.h"
#include "counter/shared/keypad.h"
#include "counter/shared/panel_align.h"
#include "counter/shared/player_controller.h"
#include "counter/shared/sub_scene.h"
#include "engine/scene/registry.h"

void RegisterCounter(engine::Registry& registry) {
    registry.Add<DragGame, DragGame_Child, DragGame_Parent, PanelAlign, PlayerController>();
    registry.Add<TerminalButton, TerminalButtonHelper, SubSceneRoot>();
    registry.Add<PackageGiveaway1, PackageGiveaway2, PackageGiveaway3>();
    registry.Add<Quorvel::PaymentMoneyController, PaymentTypeResolverTemp, Quorvel::MoneyController>();
    registry.Add<Quorvel::CardPayment, Quorvel::CardPayment2, Quorvel::MoneyPayment, Quorvel::MoneyPayment2Plus>();
    RegisterCall(registry);
    RegisterCounterProps(registry);
    RegisterScanner(registry);
}
