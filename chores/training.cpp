#include "chores/training.h"

#include <string>

#include "ring/chore_kit.h"
#include "chores/close_windows.h"

namespace tasks {
namespace {

constexpr Target kTrainingRoom = Label("训练室");
constexpr Target kTrainEntry = Label("训练", palette::kOpenGreen);  // the green way in on the main screen
constexpr Target kPartnerList = Label("伙伴列表");
constexpr Target kHours = Label("小时", palette::kHoursMagenta);
constexpr Target kOrangeConfirm = Label("确定", palette::kActionOrange);
constexpr Target kTrainingDone = Label("训练已完成");

// Partner places "1排1" .. "5排2" from "伙伴列表": two columns, 55 pixels a row.
constexpr GamePoint kPartnerPlaces[] = {{-26, 45},  {26, 45},  {-26, 100}, {26, 100}, {-26, 155},
                                        {26, 155},  {-26, 210}, {26, 210}, {-26, 265}, {26, 265}};
constexpr GamePoint kPartnerControl{0, 350};  // below the list's title, once a partner is picked

// The colour the game draws each mode's name in, "轻松训练" .. "地狱训练".
constexpr Colour kModeColours[] = {palette::kEntryYellow, palette::kModeYellow, palette::kModeAmber,
                                   palette::kModeOrange, palette::kModeScarlet};
// How far above the lowest "小时" (the last choice, "72小时") each duration lies, "1小时" .. "72小时".
constexpr int kDurationRises[] = {137, 111, 81, 53, 28, 0};

constexpr int kPartnerWaitMs = 800;
constexpr int kDurationWaitMs = 800;
constexpr int kSecondClickWaitMs = 300;

// The finish step's clicks from "训练已完成" and "训练室", and the tries they start at.
constexpr GamePoint kDoneControl{86, 52};
constexpr GamePoint kRoomControl{120, 277};
constexpr GamePoint kRoomLastControl{42, 279};
constexpr int32_t kRoomControlFrom = 6, kLastTry = 8;

struct TrainRow {
  StateField state;
  const char* partner;   // combo box: the partner's place
  const char* mode;      // combo box: the training mode
  const char* duration;  // combo box: the duration
};

using T = Training;
constexpr TrainRow kRows[] = {
    {StateIn<&T::row1_state>, "组合框12", "组合框15", "组合框16"},
    {StateIn<&T::row2_state>, "组合框13", "组合框17", "组合框18"},
    {StateIn<&T::row3_state>, "组合框14", "组合框19", "组合框20"},
    {StateIn<&T::row4_state>, "组合框29", "组合框28", "组合框27"},
    {StateIn<&T::row5_state>, "组合框24", "组合框25", "组合框26"},
    {StateIn<&T::row6_state>, "组合框23", "组合框22", "组合框21"},
};

// Only the first row tells the player its choices.
void LogFirstRow(TaskContext& ctx, const char* action) {
  if (ctx.row == 1) LogLine(ctx, action);
}

using S = TrainStep;
constexpr StepRow<S> kEveryRowSteps[] = {
    {.state = S::kOpenList, .name = "打开训练室", .run = TrainOpenList},
    {.state = S::kSelectPartner, .name = "选择伙伴", .run = TrainSelectPartner},
    {.state = S::kSelectMode, .name = "选择训练方式", .run = TrainSelectMode},
    {.state = S::kSelectDuration, .name = "选择训练时长", .run = TrainSelectDuration},
    {.state = S::kFinish, .name = "完成训练", .run = TrainFinish},
};
constexpr StepRow<S> kRowEnd[] = {
    {.state = S::kRowDone, .role = StateRole::HandOver},
    {.state = S::kIdle, .role = StateRole::Idle},
};
constexpr StepRow<S> kLastRowEnd[] = {
    {.state = S::kRowDone, .name = "关闭打开的窗口", .run = CloseThenHandOver<S::kLastRowHandOver>},
    {.state = S::kLastRowHandOver, .role = StateRole::HandOver},
};
constexpr auto kRowTable = StateTable(kEveryRowSteps, kRowEnd);
constexpr auto kLastRowTable = StateTable(kEveryRowSteps, kLastRowEnd);

// Rows 1 to 5 and row 6, which differ only in their state variable, row and
// end (where each hands over and idles); row 6 has no idle state, so the
// ring parks it at its hand-over.
constexpr DriverSpec Row(const char* name, int row, std::span<const StateEntry> states, TrainStep hand_over,
                         TrainStep park) {
  return {.name = name, .state = kRows[row - 1].state, .states = states, .wait = WaitKind::Pumping, .wait_ms = 1200,
          .max_ticks = 999999, .pause_value = StateNumber(park), .resume_value = StateNumber(hand_over), .row = row,
          .fresh = TrainRowFresh};
}
constexpr DriverSpec kDrivers[] = {
    Row("training row 1", 1, kRowTable, S::kRowDone, S::kIdle),
    Row("training row 2", 2, kRowTable, S::kRowDone, S::kIdle),
    Row("training row 3", 3, kRowTable, S::kRowDone, S::kIdle),
    Row("training row 4", 4, kRowTable, S::kRowDone, S::kIdle),
    Row("training row 5", 5, kRowTable, S::kRowDone, S::kIdle),
    Row("training row 6", 6, kLastRowTable, S::kLastRowHandOver, S::kLastRowHandOver),
};

constexpr HandOverRule kRowHandOvers[] = {
    NextRow(kDrivers[0], S::kRowDone, kDrivers[1], S::kOpenList),
    NextRow(kDrivers[1], S::kRowDone, kDrivers[2], S::kOpenList),
    NextRow(kDrivers[2], S::kRowDone, kDrivers[3], S::kOpenList),
    NextRow(kDrivers[3], S::kRowDone, kDrivers[4], S::kOpenList),
    NextRow(kDrivers[4], S::kRowDone, kDrivers[5], S::kOpenList),
};

constexpr Target kTargets[] = {kTrainingRoom, kTrainEntry, kPartnerList, kHours, kOrangeConfirm, kTrainingDone,
                               kConfirm};

}  // namespace

constexpr Chore kTrainingChore{
    .name = "训练",
    .check_box = "选择框3",
    .drivers = kDrivers,
    .entry = {.start = GoTo(kDrivers[0], S::kOpenList, "开启训练"),
              .skip = GoTo(kDrivers[5], S::kRowDone, "跳过训练")},
    .hand_overs = kRowHandOvers,
    .targets = kTargets,
};

void TrainOpenList(TaskContext& ctx) {
  switch (OpenWindow(ctx, kTrainingRoom, kTrainEntry)) {
    case WindowSeen::kOpen:
      LogLine(ctx, "打开训练列表");
      AllRows(ctx, kRows, S::kSelectPartner);
      return;
    case WindowSeen::kOpening: return;
    case WindowSeen::kNoWayIn: AllRows(ctx, kRows, S::kRowDone); return;
  }
}

void TrainSelectPartner(TaskContext& ctx) {
  const TrainRow* row = RowOf(ctx, kRows);
  if (!row) return;
  if (ClickFound(ctx, kPartnerList, OffsetBySelection(ctx, row->partner, kPartnerPlaces))) {
    ctx.time.Sleep(kPartnerWaitMs);
    ClickFound(ctx, kPartnerList, kPartnerControl);
  }
  LogFirstRow(ctx, "选择伙伴");
  Go(row->state(ctx.states), S::kSelectMode);
}

void TrainSelectMode(TaskContext& ctx) {
  const TrainRow* row = RowOf(ctx, kRows);
  if (!row) return;
  const Colour colour = TableAt<Colour>(kModeColours, ctx.panel.Selection(row->mode), Colour::Rgb(0, 0, 0));
  // The game's own word for the mode, as the player picked it (an empty text never matches).
  const std::string mode = ctx.panel.Text(row->mode);
  ClickFound(ctx, Rendered(mode, colour));
  LogFirstRow(ctx, "选择模式");
  Go(row->state(ctx.states), S::kSelectDuration);
}

void TrainSelectDuration(TaskContext& ctx) {
  const TrainRow* row = RowOf(ctx, kRows);
  if (!row) return;
  const int rise = TableAt<int>(kDurationRises, ctx.panel.Selection(row->duration));
  if (ClickFound(ctx, kHours, {0, -rise})) {
    ctx.time.Sleep(kDurationWaitMs);
    ClickFound(ctx, kOrangeConfirm);
  }
  LogFirstRow(ctx, "选择时间");
  Go(row->state(ctx.states), S::kFinish);
}

void TrainRowFresh(TaskContext& ctx) { ClearCounters({&ctx.states.Of<Training>().finish_tries}); }

void TrainFinish(TaskContext& ctx) {
  if (ClickFound(ctx, kConfirm)) return;  // a confirmation box does not count as a try
  Counter& tries_so_far = ctx.states.Of<Training>().finish_tries;
  const int32_t tries = tries_so_far + 1;
  // Tries 2 and 3 scan from the top row down, the others from the bottom up.
  const Where where = OnScreen(tries >= 2 && tries < 4 ? kTopDown : kBottomUp);
  ClickFound(ctx, kTrainingDone, kDoneControl, where);
  if (tries >= kRoomControlFrom) ClickFound(ctx, kTrainingRoom, kRoomControl, where);
  if (!Counted(tries_so_far, kLastTry)) return;
  if (const auto room = Find(ctx, kTrainingRoom, where)) {
    ctx.game.LeftClick(Plus(*room, kRoomLastControl));
    ctx.time.Sleep(kSecondClickWaitMs);
    ctx.game.LeftClick(Plus(*room, kRoomLastControl));
  }
  AllRows(ctx, kRows, S::kRowDone);
}

}  // namespace tasks
