#include "chores/trade_order.h"

#include <algorithm>
#include <iterator>

#include "ring/chore_kit.h"

namespace tasks {
namespace {

constexpr Target kPlaceOrder = Label("下订单");
constexpr Target kEntry = Label("订", palette::kEntryYellow);
constexpr Target kAddFriend = Label("添加好友");
// The controls that open the order screen, and those that lead towards them.
constexpr Target kOrderScreenWays[] = {Picture("OrderMark1"), Picture("OrderMark2")};
constexpr Target kTradeWays[] = {Picture("OrderMark3"), Picture("OrderMark4")};

constexpr Where kWindowTopDown = InGameWindow(0, 0, kTopDown);
constexpr Where kWindowRightLeft = InGameWindow(0, 0, kRightLeft);

// The bands searched for "订", one per tick in turn, and the scan orders, in
// step with them: band k is scanned in order k.
constexpr Where kEntryBands[] = {
    InGameWindowAt(1, 411, -1, -411),
    InGameWindowAt(1, 358, -1, -411),
    InGameWindowAt(1, 288, -1, -411),
    InGameWindowAt(1, 1, -1, -411),
};
constexpr ScanOrder kEntryOrders[] = {kTopDown, kBottomUp, kRings, kRightLeft};
constexpr int32_t kPairs = static_cast<int32_t>(std::size(kEntryBands));
static_assert(std::size(kEntryOrders) == std::size(kEntryBands));

// Where the click goes from "添加好友".
constexpr GamePoint kBesideAddFriend{36, -35};

constexpr int32_t kEscapes = 3;

using S = OrderStep;
constexpr StepRow<S> kSteps[] = {
    {.state = S::kOpen, .name = "打开订单", .run = OrderOpen},
    {.state = S::kPick, .name = "下订单", .run = OrderPick},
    {.state = S::kClose, .name = "关闭订单窗口", .run = OrderClose},
    {.state = S::kHandOver, .role = StateRole::HandOver},
    {.state = S::kIdle, .role = StateRole::Idle},
};
constexpr auto kTable = StateTable(kSteps);

constexpr DriverSpec kDriver[] = {{.name = "trade orders", .state = StateIn<&TradeOrder::state>, .states = kTable,
                                   .wait = WaitKind::Sleep, .wait_ms = 1600, .max_ticks = 9999999,
                                   .pause_value = StateNumber(S::kIdle), .resume_value = StateNumber(S::kHandOver),
                                   .fresh = OrderFresh}};

constexpr Target kTargets[] = {kPlaceOrder,        kEntry,        kAddFriend,    kOrderScreenWays[0],
                               kOrderScreenWays[1], kTradeWays[0], kTradeWays[1]};

// The next step of a cycle of `length`: 1..length, back to 0 after the last.
int32_t Advance(Counter& cycle, int32_t length) {
  const int32_t now = std::min(++cycle, length);
  if (now >= length) cycle = 0;
  return now;
}

}  // namespace

constexpr Chore kTradeOrderChore{
    .name = "下单",
    .check_box = "选择框15",
    .drivers = kDriver,
    .entry = {.start = GoTo(kDriver[0], S::kOpen, "启动下单"),
              .skip = GoTo(kDriver[0], S::kHandOver, "跳过下单")},
    .targets = kTargets,
};

void OrderOpen(TaskContext& ctx) {
  if (auto way = FindFirst(ctx, kOrderScreenWays, kWindowTopDown)) {
    ctx.game.LeftClick(way->at);
    Go(ctx.states.Of<TradeOrder>().state, S::kPick);
    return;
  }
  for (const Target& way : kTradeWays) ClickFound(ctx, way, {}, kWindowTopDown);
}

void OrderPick(TaskContext& ctx) {
  TradeOrder& order = ctx.states.Of<TradeOrder>();
  const int32_t scan = Advance(order.scan_cycle, kPairs);
  const int32_t band = Advance(order.band_cycle, kPairs);
  Where entries = kEntryBands[band - 1];
  entries.order = kEntryOrders[scan - 1];
  if (ClickFound(ctx, kPlaceOrder, {}, kWindowRightLeft)) {
    Go(order.state, S::kClose);
    return;
  }
  if (ClickFound(ctx, kEntry, {}, entries)) return;
  ClickFound(ctx, kAddFriend, kBesideAddFriend, kWindowRightLeft);
}

void OrderFresh(TaskContext& ctx) { ClearCounters({&ctx.states.Of<TradeOrder>().escapes}); }

void OrderClose(TaskContext& ctx) {
  TradeOrder& order = ctx.states.Of<TradeOrder>();
  ctx.game.KeyPress(kEscapeKey);
  if (Counted(order.escapes, kEscapes)) Go(order.state, S::kHandOver);
}

}  // namespace tasks
