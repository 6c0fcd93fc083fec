#include "chores/state_names.h"

#include "chores/adventure.h"
#include "chores/arena.h"
#include "chores/cabin.h"
#include "ring/chore_kit.h"
#include "chores/close_windows.h"
#include "chores/enhancement.h"
#include "chores/gold_mine.h"
#include "chores/research.h"
#include "chores/trade_order.h"
#include "chores/training.h"
#include "chores/treasure_hunt.h"

namespace tasks {
namespace {

struct StepNameRow {
  StepRoutine step;
  const char* name;
};

// One row per step routine of the ring table; steps several states share
// (the research priorities, the cabin's places) say which one they are.
const StepNameRow kStepNames[] = {
    {.step = CloseOpenWindows, .name = "关闭打开的窗口"},
    {.step = ArenaFindArena, .name = "打开竞技场"},
    {.step = ArenaChallenge, .name = "挑战对手"},
    {.step = ArenaConfirm, .name = "确认战斗结果"},
    {.step = EnhanceOpenList, .name = "打开强化窗口"},
    {.step = EnhanceSelectCharacter, .name = "选择伙伴"},
    {.step = EnhanceSelectEquipment, .name = "选择装备"},
    {.step = Enhance, .name = "强化装备"},
    {.step = TrainOpenList, .name = "打开训练室"},
    {.step = TrainSelectPartner, .name = "选择伙伴"},
    {.step = TrainSelectMode, .name = "选择训练方式"},
    {.step = TrainSelectDuration, .name = "选择训练时长"},
    {.step = TrainFinish, .name = "完成训练"},
    {.step = ResearchOpenList, .name = "打开研究列表"},
    {.step = StepAt<ResearchPriorityAt, ResearchStep::kFirstPriority>, .name = "研究第一优先"},
    {.step = StepAt<ResearchPriorityAt, ResearchStep::kSecondPriority>, .name = "研究第二优先"},
    {.step = StepAt<ResearchPriorityAt, ResearchStep::kThirdPriority>, .name = "研究第三优先"},
    {.step = ResearchClose, .name = "关闭研究列表"},
    {.step = AdventureWaitToClaim, .name = "等待领取奖励"},
    {.step = AdventureClaim, .name = "领取奖励"},
    {.step = AdventureClose, .name = "关闭历练窗口"},
    {.step = TreasureOpen, .name = "打开寻宝"},
    {.step = TreasureFindOffer, .name = "寻找刷新界面"},
    {.step = TreasureRefresh, .name = "刷新帽子或披风"},
    {.step = TreasureStart, .name = "开始寻宝"},
    {.step = TreasureConfirm, .name = "确认寻宝"},
    {.step = CabinOpenShip, .name = "打开主船"},
    {.step = CabinFirstPlace, .name = "选择第一个船舱"},
    {.step = StepAt<CabinNextPlaceAt, CabinStep::kToPlace2>, .name = "升级第二个船舱"},
    {.step = StepAt<CabinNextPlaceAt, CabinStep::kToPlace3>, .name = "升级第三个船舱"},
    {.step = StepAt<CabinNextPlaceAt, CabinStep::kToPlace4>, .name = "升级第四个船舱"},
    {.step = StepAt<CabinNextPlaceAt, CabinStep::kToPlace5>, .name = "升级第五个船舱"},
    {.step = StepAt<CabinNextPlaceAt, CabinStep::kToPlace6>, .name = "升级第六个船舱"},
    {.step = StepAt<CabinNextPlaceAt, CabinStep::kToPlace7>, .name = "升级第七个船舱"},
    {.step = StepAt<CabinNextPlaceAt, CabinStep::kToPlace8>, .name = "升级第八个船舱"},
    {.step = StepAt<CabinNextPlaceAt, CabinStep::kToPlace9>, .name = "升级第九个船舱"},
    {.step = StepAt<CabinNextPlaceAt, CabinStep::kToPlace10>, .name = "升级第十个船舱"},
    {.step = CabinLastPlace, .name = "升级最后一个船舱"},
    {.step = GoldMineOpenMap, .name = "打开金矿地图"},
    {.step = GoldRenewOpenMap, .name = "打开金矿地图"},
    {.step = StepAt<GoldMineSweepAt, GoldMineStep::kSweepYellow>, .name = "寻找黄矿"},
    {.step = StepAt<GoldMineSweepAt, GoldMineStep::kSweepGreen>, .name = "寻找绿矿"},
    {.step = StepAt<GoldMineSweepAt, GoldMineStep::kSweepRed>, .name = "寻找红矿"},
    {.step = GoldMineFinish, .name = "结束占矿"},
    {.step = GoldMineTakeMine, .name = "占领无人矿"},
    {.step = StepAt<GoldMineReopenAt, GoldMineStep::kReopenAfterYellow>, .name = "黄矿后重新打开"},
    {.step = StepAt<GoldMineReopenAt, GoldMineStep::kReopenAfterGreen>, .name = "绿矿后重新打开"},
    {.step = StepAt<GoldRenewGoToAreaAt, GoldRenewStep::kGoToArea1>, .name = "前往续矿一区"},
    {.step = StepAt<GoldRenewCountdownAt, GoldRenewStep::kCountdown1>, .name = "等待一区倒计时"},
    {.step = StepAt<GoldRenewAnswerAt, GoldRenewStep::kAnswer1>, .name = "回答一区提示"},
    {.step = StepAt<GoldRenewTakeAt, GoldRenewStep::kTake1>, .name = "续占一区矿"},
    {.step = StepAt<GoldRenewGoToAreaAt, GoldRenewStep::kGoToArea2>, .name = "前往续矿二区"},
    {.step = StepAt<GoldRenewCountdownAt, GoldRenewStep::kCountdown2>, .name = "等待二区倒计时"},
    {.step = StepAt<GoldRenewAnswerAt, GoldRenewStep::kAnswer2>, .name = "回答二区提示"},
    {.step = StepAt<GoldRenewTakeAt, GoldRenewStep::kTake2>, .name = "续占二区矿"},
    {.step = GoldRenewWait, .name = "续矿后等待"},
    {.step = GoldRenewGiveUp, .name = "等待放弃提示"},
    {.step = OrderOpen, .name = "打开订单"},
    {.step = OrderPick, .name = "下订单"},
    {.step = OrderClose, .name = "关闭订单窗口"},
};

}  // namespace

std::string_view StepName(StepRoutine step) {
  for (const StepNameRow& row : kStepNames)
    if (row.step == step) return row.name;
  return "";
}

std::string_view StateName(DriverId id, int32_t state) {
  if (state == 0) return "未开始";
  for (const StateEntry& entry : ChoreRing().Driver(id).states) {
    if (entry.state != state) continue;
    switch (entry.role) {
      case StateRole::HandOver: return "交给下一个任务";
      case StateRole::Idle: return "空闲";
      case StateRole::Step: {
        const std::string_view name = StepName(entry.step);
        return name.empty() ? "未知步骤" : name;
      }
    }
  }
  return "未知步骤";
}

}  // namespace tasks
