#include "chores/cabin.h"

#include "ring/chore_kit.h"

namespace tasks {
namespace {

// The ship is searched column by column from the right; the way in, rows from the bottom.
constexpr Where kShip = InGameWindow(0, 0, kRightLeft);

constexpr Target kMainShip = Label("主船", palette::kTownYellow);
constexpr Target kGreyUpgrade = Label("升级", palette::kIdleGrey);
constexpr Target kOrangeUpgrade = Label("升级", palette::kActionOrange);
constexpr Target kUpgradeCost = Label("升级贝里", palette::kActionOrange);

constexpr GamePoint kFirstPlace{507, 382};
constexpr int32_t kShipTicks = 3;  // ticks in kFirstPlace before the first place is clicked

using S = CabinStep;

// The places after the first, from the point found for "升级贝里": the state
// that clicks each (when the place before it is done) and the state after.
struct NextPlace {
  CabinStep state;
  GamePoint offset;
  CabinStep next;
};
constexpr NextPlace kNextPlaces[] = {
    {S::kToPlace2, {-83, 19}, S::kToPlace3},   {S::kToPlace3, {0, 146}, S::kToPlace4},
    {S::kToPlace4, {158, 160}, S::kToPlace5},  {S::kToPlace5, {330, 130}, S::kToPlace6},
    {S::kToPlace6, {369, 0}, S::kToPlace7},    {S::kToPlace7, {513, 51}, S::kToPlace8},
    {S::kToPlace8, {505, 135}, S::kToPlace9},  {S::kToPlace9, {463, -49}, S::kToPlace10},
    {S::kToPlace10, {479, -171}, S::kLastPlace},
};

enum class UpgradeButton { Grey, OrangeClicked, Missing };

// The upgrade button of the place selected: grey (done), orange (clicked now), or not seen.
UpgradeButton PressUpgrade(TaskContext& ctx) {
  if (Find(ctx, kGreyUpgrade, kShip)) return UpgradeButton::Grey;
  if (ClickFound(ctx, kOrangeUpgrade, {}, kShip)) return UpgradeButton::OrangeClicked;
  return UpgradeButton::Missing;
}

template <CabinStep kPlace>
constexpr StepRow<S> NextPlaceRow{.state = kPlace, .run = StepAt<CabinNextPlaceAt, kPlace>};

constexpr StepRow<S> kSteps[] = {
    {.state = S::kOpenShip, .run = CabinOpenShip},
    {.state = S::kFirstPlace, .run = CabinFirstPlace},
    NextPlaceRow<S::kToPlace2>,
    NextPlaceRow<S::kToPlace3>,
    NextPlaceRow<S::kToPlace4>,
    NextPlaceRow<S::kToPlace5>,
    NextPlaceRow<S::kToPlace6>,
    NextPlaceRow<S::kToPlace7>,
    NextPlaceRow<S::kToPlace8>,
    NextPlaceRow<S::kToPlace9>,
    NextPlaceRow<S::kToPlace10>,
    {.state = S::kLastPlace, .run = CabinLastPlace},
    {.state = S::kHandOver, .role = StateRole::HandOver},
    {.state = S::kIdle, .role = StateRole::Idle},
};
constexpr auto kTable = StateTable(kSteps);

}  // namespace

std::span<const StateEntry> CabinSteps() { return kTable; }

void CabinFresh(TaskContext& ctx) { ClearCounters({&ctx.states.cabin.waited}); }

void CabinOpenShip(TaskContext& ctx) {
  ClickFound(ctx, kMainShip, {}, kGameWindow);
  Go(ctx.states.CabinState, S::kFirstPlace);
}

void CabinFirstPlace(TaskContext& ctx) {
  if (!Counted(ctx.states.cabin.waited, kShipTicks)) return;
  ctx.game.LeftClick(kFirstPlace);
  Go(ctx.states.CabinState, S::kToPlace2);
}

void CabinNextPlaceAt(TaskContext& ctx, CabinStep state) {
  const NextPlace* place = RowAt(kNextPlaces, state);
  if (!place) return;
  switch (PressUpgrade(ctx)) {
    case UpgradeButton::OrangeClicked: return;  // look again next tick
    case UpgradeButton::Grey: ClickFound(ctx, kUpgradeCost, place->offset, kShip); break;
    case UpgradeButton::Missing: break;
  }
  Go(ctx.states.CabinState, place->next);
}

void CabinLastPlace(TaskContext& ctx) {
  if (PressUpgrade(ctx) == UpgradeButton::OrangeClicked) return;
  ClickEachFound(ctx, kZeroDigits, kShip);
  Go(ctx.states.CabinState, S::kHandOver);
}

}  // namespace tasks
