#include "tasks/enhancement.h"

#include "tasks/chore_kit.h"

namespace tasks {
namespace {

constexpr int32_t kGreen = Rgb(68, 255, 85);
constexpr int32_t kRed = Rgb(241, 63, 83);

constexpr Target kTrainingRoom = Label("训练室");
constexpr Target kEventList = Label("活动列表");
constexpr Target kPartnerList = Label("伙伴列表");  // the title of the enhancement window's partner list
constexpr Target kCooldownGreen = Label("强化冷却", kGreen);
constexpr Target kCooldownRed = Label("强化冷却", kRed);
constexpr Target kConfirm = Label("确定");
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

struct EnhanceRow {
  StateField state;
  const char* character;  // combo box: the character's place
  const char* equipment;  // combo box: the equipment's place
  const char* times;      // edit box: how many times to enhance
  const char* done;       // label: enhancements so far
  Counter ChoreStates::Enhancement::*count;
  int32_t finished;  // the state a finished row goes to (row 4 first closes open windows)
};

using E = ChoreStates::Enhancement;
constexpr EnhanceRow kRows[] = {
    {&ChoreStates::EnhanceRow1State, "组合框2", "组合框3", "编辑框10", "标签24", &E::EnhanceRow1Count, 5},
    {&ChoreStates::EnhanceRow2State, "组合框5", "组合框4", "编辑框6", "标签16", &E::EnhanceRow2Count, 5},
    {&ChoreStates::EnhanceRow3State, "组合框7", "组合框6", "编辑框7", "标签25", &E::EnhanceRow3Count, 5},
    {&ChoreStates::EnhanceRow4State, "组合框9", "组合框8", "编辑框8", "标签27", &E::EnhanceRow4Count, 6},
};

// The row whose driver runs the step; nothing for a step started by no row.
const EnhanceRow* RowOf(const TaskContext& ctx) {
  if (ctx.row < 1 || ctx.row > static_cast<int>(std::size(kRows))) return nullptr;
  return &kRows[ctx.row - 1];
}

// The open-list step does not know which row runs it, so it moves all four;
// a row's predecessor sets it to 1 when starting it anyway.
void AllRows(TaskContext& ctx, int32_t rows_1_to_3, int32_t row_4) {
  for (const EnhanceRow& row : kRows) ctx.states.*row.state = &row == &kRows[3] ? row_4 : rows_1_to_3;
}

}  // namespace

void EnhanceOpenList(TaskContext& ctx) {
  const std::optional<FirstFound> seen = FindFirst(ctx, kOpenListLooks);
  if (!seen) {
    AllRows(ctx, 5, 6);  // the window cannot be opened now
    return;
  }
  switch (seen->index) {
    case kTrainingRoomOpen:
    case kEventListOpen:
      return;  // another window is in the way; try again next tick
    case kListOpen:
      ctx.log.Log("        打开强化列表");
      AllRows(ctx, 2, 2);
      return;
    case kCooldownShown:
      ctx.game.LeftClick(seen->at);  // the next tick finds the window open
      return;
  }
}

void EnhanceSelectCharacter(TaskContext& ctx) {
  const EnhanceRow* row = RowOf(ctx);
  if (!row) return;
  if (ClickFound(ctx, kPartnerList, OffsetBySelection(ctx, row->character, kCharacterPlaces)))
    ctx.log.Log("        选择强化人物");
  ctx.states.*row->state = 3;
}

void EnhanceSelectEquipment(TaskContext& ctx) {
  const EnhanceRow* row = RowOf(ctx);
  if (!row) return;
  if (ClickFound(ctx, kPartnerList, OffsetBySelection(ctx, row->equipment, kEquipmentPlaces)))
    ctx.log.Log("        选择强化装备");
  ctx.states.*row->state = 4;
}

void Enhance(TaskContext& ctx) {
  const EnhanceRow* row = RowOf(ctx);
  if (!row) return;
  if (ClickFound(ctx, kConfirm)) return;  // a confirmation box closed
  Counter& count = ctx.states.enhancement.*row->count;
  if (Find(ctx, kCooldownRed) || LimitReached(count, ctx.panel.Text(row->times))) {
    ctx.states.*row->state = row->finished;
    return;
  }
  if (ClickFound(ctx, kSellingPrice, kEnhanceControl)) {
    CountInto(ctx, count, row->done);
    ctx.log.Log("        强化");
  }
}

}  // namespace tasks
