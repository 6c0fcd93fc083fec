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
constexpr StepRow<S> NextPlaceRow(const char* name) {
  return {.state = kPlace, .name = name, .run = StepAt<CabinNextPlaceAt, kPlace>};
}

constexpr StepRow<S> kSteps[] = {
    {.state = S::kOpenShip, .name = "打开主船", .run = CabinOpenShip},
    {.state = S::kFirstPlace, .name = "选择第一个船舱", .run = CabinFirstPlace},
    NextPlaceRow<S::kToPlace2>("升级第二个船舱"),
    NextPlaceRow<S::kToPlace3>("升级第三个船舱"),
    NextPlaceRow<S::kToPlace4>("升级第四个船舱"),
    NextPlaceRow<S::kToPlace5>("升级第五个船舱"),
    NextPlaceRow<S::kToPlace6>("升级第六个船舱"),
    NextPlaceRow<S::kToPlace7>("升级第七个船舱"),
    NextPlaceRow<S::kToPlace8>("升级第八个船舱"),
    NextPlaceRow<S::kToPlace9>("升级第九个船舱"),
    NextPlaceRow<S::kToPlace10>("升级第十个船舱"),
    {.state = S::kLastPlace, .name = "升级最后一个船舱", .run = CabinLastPlace},
    {.state = S::kHandOver, .role = StateRole::HandOver},
    {.state = S::kIdle, .role = StateRole::Idle},
};
constexpr auto kTable = StateTable(kSteps);

constexpr DriverSpec kDriver[] = {{.name = "cabin", .state = StateIn<&Cabin::state>, .states = kTable,
                                   .wait = WaitKind::Sleep, .wait_ms = 1600, .max_ticks = 999999,
                                   .pause_value = StateNumber(S::kIdle), .resume_value = StateNumber(S::kHandOver),
                                   .fresh = CabinFresh}};

constexpr Target kTargets[] = {kMainShip, kGreyUpgrade, kOrangeUpgrade, kUpgradeCost, kZeroDigits[0], kZeroDigits[1]};

}  // namespace

constexpr Chore kCabinChore{
    .name = "船舱",
    .check_box = "选择框13",
    .drivers = kDriver,
    .entry = {.start = GoTo(kDriver[0], S::kOpenShip, "启动船舱"),
              .skip = GoTo(kDriver[0], S::kHandOver, "跳过船舱")},
    .targets = kTargets,
};

void CabinFresh(TaskContext& ctx) { ClearCounters({&ctx.states.Of<Cabin>().waited}); }

void CabinOpenShip(TaskContext& ctx) {
  ClickFound(ctx, kMainShip, {}, kGameWindow);
  Go(ctx.states.Of<Cabin>().state, S::kFirstPlace);
}

void CabinFirstPlace(TaskContext& ctx) {
  Cabin& cabin = ctx.states.Of<Cabin>();
  if (!Counted(cabin.waited, kShipTicks)) return;
  ctx.game.LeftClick(kFirstPlace);
  Go(cabin.state, S::kToPlace2);
}

void CabinNextPlaceAt(TaskContext& ctx, CabinStep state) {
  const NextPlace* place = RowAt(kNextPlaces, state);
  if (!place) return;
  switch (PressUpgrade(ctx)) {
    case UpgradeButton::OrangeClicked: return;  // look again next tick
    case UpgradeButton::Grey: ClickFound(ctx, kUpgradeCost, place->offset, kShip); break;
    case UpgradeButton::Missing: break;
  }
  Go(ctx.states.Of<Cabin>().state, place->next);
}

void CabinLastPlace(TaskContext& ctx) {
  if (PressUpgrade(ctx) == UpgradeButton::OrangeClicked) return;
  ClickEachFound(ctx, kZeroDigits, kShip);
  Go(ctx.states.Of<Cabin>().state, S::kHandOver);
}

}  // namespace tasks
