#include "tasks/cabin.h"

#include "tasks/chore_kit.h"

namespace tasks {
namespace {

// The ship is searched column by column from the right; the way in, rows from the bottom.
constexpr Where kShip = InGameWindow(0, 0, kRightLeft);
constexpr Where kTown = InGameWindow();

constexpr Target kMainShip = Label("主船", Rgb(255, 237, 136));
constexpr Target kGreyUpgrade = Label("升级", Rgb(195, 195, 195));
constexpr Target kOrangeUpgrade = Label("升级", Rgb(255, 185, 50));
constexpr Target kUpgradeCost = Label("升级贝里", Rgb(255, 185, 50));
constexpr Target kZeroDigits[] = {Picture("ZeroDigitMark1"), Picture("ZeroDigitMark2")};

constexpr GamePoint kFirstPlace{507, 382};
constexpr int32_t kShipTicks = 3;  // ticks in state 2 before the first place is clicked

// The places after the first, from the point found for "升级贝里": the state
// that clicks each (when the place before it is done) and the state after.
struct NextPlace {
  int32_t state;
  GamePoint offset;
  int32_t next;
};
constexpr NextPlace kNextPlaces[] = {
    {3, {-83, 19}, 4},  {4, {0, 146}, 5},   {5, {158, 160}, 6},
    {6, {330, 130}, 7}, {7, {369, 0}, 8},   {8, {513, 51}, 9},
    {9, {505, 135}, 10}, {10, {463, -49}, 11}, {11, {479, -171}, 12},
};

enum class UpgradeButton { Grey, OrangeClicked, Missing };

// The upgrade button of the place selected: grey (done), orange (clicked now), or not seen.
UpgradeButton PressUpgrade(TaskContext& ctx) {
  if (Find(ctx, kGreyUpgrade, kShip)) return UpgradeButton::Grey;
  if (ClickFound(ctx, kOrangeUpgrade, {}, kShip)) return UpgradeButton::OrangeClicked;
  return UpgradeButton::Missing;
}

}  // namespace

void CabinFresh(TaskContext& ctx) { ClearCounters({&ctx.states.cabin.CabinWaitCount}); }

void CabinOpenShip(TaskContext& ctx) {
  ClickFound(ctx, kMainShip, {}, kTown);
  ctx.states.CabinState = 2;
}

void CabinFirstPlace(TaskContext& ctx) {
  Counter& waited = ctx.states.cabin.CabinWaitCount;
  if (++waited < kShipTicks) return;
  ctx.game.LeftClick(kFirstPlace);
  waited = 0;
  ctx.states.CabinState = 3;
}

void CabinNextPlaceAt(TaskContext& ctx, int32_t state) {
  for (const NextPlace& place : kNextPlaces) {
    if (place.state != state) continue;
    switch (PressUpgrade(ctx)) {
      case UpgradeButton::OrangeClicked: return;  // look again next tick
      case UpgradeButton::Grey: ClickFound(ctx, kUpgradeCost, place.offset, kShip); break;
      case UpgradeButton::Missing: break;
    }
    ctx.states.CabinState = place.next;
  }
}

void CabinLastPlace(TaskContext& ctx) {
  if (PressUpgrade(ctx) == UpgradeButton::OrangeClicked) return;
  ClickEachFound(ctx, kZeroDigits, kShip);
  ctx.states.CabinState = 13;
}

}  // namespace tasks
