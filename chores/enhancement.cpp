#include "chores/enhancement.h"

#include "ring/chore_kit.h"
#include "chores/close_windows.h"

namespace tasks {
namespace {

constexpr Target kTrainingRoom = Label("训练室");
constexpr Target kEventList = Label("活动列表");
constexpr Target kPartnerList = Label("伙伴列表");  // the title of the enhancement window's partner list
constexpr Target kCooldownGreen = Label("强化冷却", palette::kOpenGreen);
constexpr Target kCooldownRed = Label("强化冷却", palette::kCoolingRed);
constexpr Target kSellingPrice = Label("装备卖出价格");
constexpr GamePoint kEnhanceControl{17, 36};  // from "装备卖出价格"

// The open-list searches, in the order they decide.
constexpr Target kOpenListLooks[] = {kTrainingRoom, kEventList, kPartnerList, kCooldownGreen};
enum OpenListLook { kTrainingRoomOpen, kEventListOpen, kListOpen, kCooldownShown };

// Character places "1排1" .. "5排2" from "伙伴列表": two columns, 45 pixels a row.
constexpr GamePoint kCharacterPlaces[] = {{-26, 45},  {26, 45},  {-26, 90},  {26, 90},  {-26, 135},
                                          {26, 135},  {-26, 180}, {26, 180}, {-26, 225}, {26, 225}};
// Equipment places "1排1" .. "4排2" from "伙伴列表".
constexpr GamePoint kEquipmentPlaces[] = {{141, 61},  {289, 61},  {141, 130}, {289, 130},
                                          {141, 200}, {289, 200}, {141, 270}, {289, 270}};

using S = EnhanceStep;

struct EnhanceRow {
  StateField state;
  const char* character;  // combo box: the character's place
  const char* equipment;  // combo box: the equipment's place
  const char* times;      // edit box: how many times to enhance
  const char* done;       // label: enhancements so far
  Counter Enhancement::*count;
  EnhanceStep finished;  // where a finished row goes (row 4 first closes open windows)
};

// The open-list step moves all four rows, whichever of them runs it: the
// list opens once for the chore, and a row's predecessor sets it to
// kOpenList when starting it anyway.
using E = Enhancement;
constexpr EnhanceRow kRows[] = {
    {StateIn<&E::row1_state>, "组合框2", "组合框3", "编辑框10", "标签24", &E::row1, S::kHandOver},
    {StateIn<&E::row2_state>, "组合框5", "组合框4", "编辑框6", "标签16", &E::row2, S::kHandOver},
    {StateIn<&E::row3_state>, "组合框7", "组合框6", "编辑框7", "标签25", &E::row3, S::kHandOver},
    {StateIn<&E::row4_state>, "组合框9", "组合框8", "编辑框8", "标签27", &E::row4, S::kLastRowClose},
};

constexpr StepRow<S> kEveryRowSteps[] = {
    {.state = S::kOpenList, .name = "打开强化窗口", .run = EnhanceOpenList},
    {.state = S::kSelectCharacter, .name = "选择伙伴", .run = EnhanceSelectCharacter},
    {.state = S::kSelectEquipment, .name = "选择装备", .run = EnhanceSelectEquipment},
    {.state = S::kEnhance, .name = "强化装备", .run = Enhance},
    {.state = S::kHandOver, .role = StateRole::HandOver},
};
constexpr StepRow<S> kRowEnd[] = {{.state = S::kIdle, .role = StateRole::Idle}};
constexpr StepRow<S> kLastRowEnd[] = {
    {.state = S::kLastRowClose, .name = "关闭打开的窗口", .run = CloseThenHandOver<S::kHandOver>},
    {.state = S::kLastRowIdle, .role = StateRole::Idle},
};
constexpr auto kRowTable = StateTable(kEveryRowSteps, kRowEnd);
constexpr auto kLastRowTable = StateTable(kEveryRowSteps, kLastRowEnd);

// Rows 1 to 3 and row 4, which differ only in their state variable, row and
// end (where each idles).
constexpr DriverSpec Row(const char* name, int row, std::span<const StateEntry> states, EnhanceStep idle) {
  return {.name = name, .state = kRows[row - 1].state, .states = states, .wait = WaitKind::Sleep, .wait_ms = 1600,
          .max_ticks = 999999, .pause_value = StateNumber(idle), .resume_value = StateNumber(S::kHandOver),
          .row = row};
}
constexpr DriverSpec kDrivers[] = {
    Row("enhancement row 1", 1, kRowTable, S::kIdle),
    Row("enhancement row 2", 2, kRowTable, S::kIdle),
    Row("enhancement row 3", 3, kRowTable, S::kIdle),
    Row("enhancement row 4", 4, kLastRowTable, S::kLastRowIdle),
};

constexpr HandOverRule kRowHandOvers[] = {
    NextRow(kDrivers[0], S::kHandOver, kDrivers[1], S::kOpenList),
    NextRow(kDrivers[1], S::kHandOver, kDrivers[2], S::kOpenList),
    NextRow(kDrivers[2], S::kHandOver, kDrivers[3], S::kOpenList),
};

constexpr Target kTargets[] = {kTrainingRoom, kEventList,    kPartnerList,  kCooldownGreen,
                               kCooldownRed,  kSellingPrice, kConfirm};

}  // namespace

constexpr Chore kEnhancementChore{
    .name = "强化",
    .check_box = "选择框1",
    .drivers = kDrivers,
    .entry = {.start = GoTo(kDrivers[0], S::kOpenList, "启动强化"),
              .skip = GoTo(kDrivers[3], S::kHandOver, "跳过强化")},
    .hand_overs = kRowHandOvers,
    .targets = kTargets,
};

void EnhanceOpenList(TaskContext& ctx) {
  const std::optional<FirstFound> seen = FindFirst(ctx, kOpenListLooks);
  if (!seen) {
    AllRows(ctx, kRows, &EnhanceRow::finished);  // the window cannot be opened now
    return;
  }
  switch (seen->index) {
    case kTrainingRoomOpen:
    case kEventListOpen:
      return;  // another window is in the way; try again next tick
    case kListOpen:
      LogLine(ctx, "打开强化列表");
      AllRows(ctx, kRows, S::kSelectCharacter);
      return;
    case kCooldownShown:
      ctx.game.LeftClick(seen->at);  // the next tick finds the window open
      return;
  }
}

void EnhanceSelectCharacter(TaskContext& ctx) {
  const EnhanceRow* row = RowOf(ctx, kRows);
  if (!row) return;
  if (ClickFound(ctx, kPartnerList, OffsetBySelection(ctx, row->character, kCharacterPlaces)))
    LogLine(ctx, "选择强化人物");
  Go(row->state(ctx.states), S::kSelectEquipment);
}

void EnhanceSelectEquipment(TaskContext& ctx) {
  const EnhanceRow* row = RowOf(ctx, kRows);
  if (!row) return;
  if (ClickFound(ctx, kPartnerList, OffsetBySelection(ctx, row->equipment, kEquipmentPlaces)))
    LogLine(ctx, "选择强化装备");
  Go(row->state(ctx.states), S::kEnhance);
}

void Enhance(TaskContext& ctx) {
  const EnhanceRow* row = RowOf(ctx, kRows);
  if (!row) return;
  if (ClickFound(ctx, kConfirm)) return;  // a confirmation box closed
  Counter& count = ctx.states.Of<Enhancement>().*row->count;
  if (Find(ctx, kCooldownRed) || LimitReached(count, ctx.panel.Text(row->times))) {
    Go(row->state(ctx.states), row->finished);
    return;
  }
  if (ClickFound(ctx, kSellingPrice, kEnhanceControl)) {
    CountInto(ctx, count, row->done);
    LogLine(ctx, "强化");
  }
}

}  // namespace tasks
