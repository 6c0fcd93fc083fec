#include "chores/trade_order.h"

#include <gtest/gtest.h>

#include "composed_game.h"
#include "rig.h"
#include "step_cases.h"

namespace {

using scenes::ComposedGame;
using tasks::ChoreStates;
using Rig = testing_rig::RigOf<ComposedGame>;
using Strings = std::vector<std::string>;

const Strings kScenes = {"main", "orders"};

TEST(TradeOrder, OpenTakesTheOrderScreenControlsFirstAndTheOthersAlong) {
  // The pictures lie on a screen of their own, named for their clicks.
  const testing_rig::StepCase cases[] = {
      // The list's order, not the place: OrderMark2 lies higher up.
      {"strips", {}, 2, {"m1"}, "picture OrderMark1 at=600,100 name=m1\npicture OrderMark2 at=600,50 name=m2\n"},
      {"strips", {}, 2, {"m2"}, "picture OrderMark2 at=600,300 name=m2\npicture OrderMark4 at=600,50 name=m4\n"},
      {"strips", {}, 1, {"m3", "m4"},
       "picture OrderMark3 at=600,300 name=m3\npicture OrderMark4 at=600,100 name=m4\n"},
      {"strips", {}, 1, {}, ""},
  };
  testing_rig::RunStepCases({.scenes = kScenes, .extra = "screen strips over=sea\n",
                             .state = tasks::StateIn<&tasks::TradeOrder::state>, .from = 1, .step = tasks::OrderOpen},
                            cases);
}

TEST(TradeOrder, BandsAndScanOrdersChangeTogetherEveryTick) {
  // Band 1 from y 411 top down, band 2 from 358 bottom up, band 3 from 288
  // in rings, band 4 from 1 right to left, then band 1 again.
  Rig rig(kScenes);
  rig.game.Show("orders");
  rig.game.SetCounter("order_picks", -100);  // "下订单" stays away
  rig.states.Of<tasks::TradeOrder>().state = 2;
  auto ctx = rig.Context(tasks::StateIn<&tasks::TradeOrder::state>);
  for (int tick = 0; tick < 5; ++tick) tasks::OrderPick(ctx);
  EXPECT_EQ(rig.game.Hits(), (Strings{"order_p", "order_q", "order_u", "order_t2", "order_p"}));
  EXPECT_EQ(rig.states.Of<tasks::TradeOrder>().band_cycle, 1);
  EXPECT_EQ(rig.states.Of<tasks::TradeOrder>().scan_cycle, 1);
  EXPECT_EQ(rig.states.Of<tasks::TradeOrder>().state, 2);
}

TEST(TradeOrder, PlaceOrderBeforeAnEntryBeforeTheFriend) {
  const testing_rig::StepCase cases[] = {
      {"orders", {{"order_picks", 3}, {"order_stock", 1}}, 3, {"下订单"}},
      {"orders", {{"order_picks", 0}, {"order_stock", 1}}, 2, {"order_p"}},
      {"orders", {{"order_picks", 0}, {"order_stock", 0}}, 2, {"friend"}},  // 36 right of and 35 above "添加好友"
  };
  testing_rig::RunStepCases(
      {.scenes = kScenes, .state = tasks::StateIn<&tasks::TradeOrder::state>, .from = 2, .step = tasks::OrderPick}, cases);
}

TEST(TradeOrder, CloseSpendsExactlyThreeEscapes) {
  Rig rig(kScenes);
  rig.game.Show("order_placed");
  rig.states.Of<tasks::TradeOrder>().state = 3;
  auto ctx = rig.Context(tasks::StateIn<&tasks::TradeOrder::state>);
  for (int tick = 1; tick <= 3; ++tick) {
    tasks::OrderClose(ctx);
    EXPECT_EQ(rig.states.Of<tasks::TradeOrder>().state, tick < 3 ? 3 : 4) << tick;
  }
  EXPECT_EQ(rig.game.Log(), (Strings{"key Escape", "key Escape", "key Escape"}));
  EXPECT_EQ(rig.game.Shown(), "main");
  EXPECT_EQ(rig.states.Of<tasks::TradeOrder>().escapes, 0);
}

TEST(TradeOrder, AWholeRunUnderTheRingHandsOverToTheArena) {
  Rig rig(kScenes);
  rig.panel.SetChecked("选择框2", true);
  rig.panel.SetText("按钮1", "停止");
  rig.states.Of<tasks::TradeOrder>().state = 1;
  rig.ring.StartDriver(tasks::kTradeOrderChore.drivers[0]);
  ASSERT_TRUE(rig.time.RunUntil([&] { return !rig.Actions().empty(); }, 60000));
  EXPECT_EQ(rig.Actions(), Strings{"        启动竞技"});
  EXPECT_EQ(rig.game.Hits(), (Strings{"trade_house", "order_tab", "order_p", "order_q", "order_u", "下订单"}));
  EXPECT_EQ(rig.game.Counter("orders_placed"), 1);
  EXPECT_EQ(rig.game.Shown(), "main");
  rig.panel.SetText("按钮1", "开始");
}

}  // namespace
