#include "tasks/boss_event.h"

#include <string>

#include "panel/unit_values.h"
#include "tasks/chore_kit.h"

namespace tasks {
namespace {

constexpr Target kEventList = Label("活动列表");
constexpr Target kJoin = Label("参与活动");
constexpr Target kReviveCooldown = Label("复活冷却中");
constexpr Target kYes = Label("是");
constexpr Target kParticipants = Label("活动参与人数");
constexpr Target kBattleOver = Label("击退战已结束");
constexpr Target kConfirm = Label("确定");
constexpr Target kEntryMarks[] = {Picture("EventEntryMark1"), Picture("EventEntryMark2")};
constexpr Target kAutoBattleFrame = Picture("EventFrameMark");
constexpr Target kReviveNow = Picture("NowMark");
// The revive countdown at 00:00:00: the character revives by itself.
constexpr Target kCountdownAtZero[] = {GlyphPicture("TimerMarkZero")};

// The list's events and the battle's controls, from the labels found.
constexpr GamePoint kFirstEvent{-38, 58};     // from "活动列表"
constexpr GamePoint kSecondEvent{-38, 116};   // from "活动列表"
constexpr GamePoint kInspire{-145, -15};      // from "复活冷却中"
constexpr GamePoint kPayCooldown{106, 0};     // from "复活冷却中": 10 gold for 30 s less
constexpr GamePoint kParticipantsControl{115, 418};  // from "活动参与人数"

// The battle looks at the game window; the list steps at the screen's size.
constexpr Where kBattleWindow = InGameWindow();

// The page 活动's units.
constexpr const char* kEventsButton = "按钮11";
constexpr const char* kInspireTimes = "编辑框13";
constexpr const char* kDirectRevive = "选择框11";
constexpr const char* kDirectReviveLimit = "编辑框14";
constexpr const char* kPayGold = "选择框10";
constexpr const char* kAutoBattle = "选择框9";

constexpr const char* kEntryLine = "      活动开始启动活动设置";
constexpr const char* kNoEventLine = "      未扫描到可做活动—是否是时间设置过早 重新扫描";
constexpr int32_t kScansBeforeRescan = 3;

// The two battle states: each keeps its own direct-revive count, and only
// the manual battle clicks the participants control.
struct BattleKind {
  Counter ChoreStates::Events::*revives;
  bool participants;
};
constexpr BattleKind kManualBattle{&ChoreStates::Events::DirectReviveCount1, true};
constexpr BattleKind kAutomaticBattle{&ChoreStates::Events::DirectReviveCount2, false};

// One battle tick. A direct revive (at most the limit + 1 of them, counted
// for the whole process) ends the tick; a countdown at zero in the same
// capture means no revive is bought.
void Battle(TaskContext& ctx, const BattleKind& kind) {
  Counter& revives = ctx.states.events.*kind.revives;
  if (ctx.panel.Checked(kDirectRevive) &&
      revives <= panel::TextToNumber(ctx.panel.Text(kDirectReviveLimit)) &&
      !FindFirstInOneCapture(ctx, kCountdownAtZero, kBattleWindow) &&
      ClickFound(ctx, kReviveNow, {}, kBattleWindow)) {
    ctx.log.Log("        已直接复活:" + std::to_string(++revives) + "次");
    return;
  }
  if (ctx.panel.Checked(kPayGold)) ClickFound(ctx, kReviveCooldown, kPayCooldown, kBattleWindow);
  ClickFound(ctx, kYes, {}, kBattleWindow);
  if (kind.participants) ClickFound(ctx, kParticipants, kParticipantsControl, kBattleWindow);
  const bool over = Find(ctx, kBattleOver, kBattleWindow).has_value();
  ClickFound(ctx, kConfirm, {}, kBattleWindow);
  if (over) ctx.states.EventState = 6;
}

constexpr SideState kEventStates[] = {
    {1, EventOpenList}, {2, EventJoinFromList}, {3, EventJoinAgain},    {4, EventInspire},
    {5, EventBattle},   {7, EventRescan},       {8, EventChooseBattle}, {9, EventAutoBattle}};
constexpr int32_t kEventOver = 6;
const SideDriverTable kBossEventDriver{
    "boss event", &ChoreStates::EventState, kEventStates, 1600, 99999, kEventsButton, kEventOver, ResumeChain, EventFresh};

}  // namespace

void EventFresh(TaskContext& ctx) {
  ClearCounters({&ctx.states.events.EventScanCount, &ctx.states.events.InspireCount});
}

void EventOpenList(TaskContext& ctx) {
  if (ClickFound(ctx, kEventList, kFirstEvent)) {
    ctx.states.EventState = 2;
    return;
  }
  for (const Target& mark : kEntryMarks) {
    if (ClickFound(ctx, mark)) ctx.log.Log(kEntryLine);
  }
}

void EventJoinFromList(TaskContext& ctx) {
  Counter& scans = ctx.states.events.EventScanCount;
  ++scans;
  if (ClickFound(ctx, kJoin)) {
    PauseChain(ctx);
    ctx.states.EventState = 4;
    return;
  }
  ClickFound(ctx, kEventList, kSecondEvent);
  ctx.states.EventState = 3;
  if (scans >= kScansBeforeRescan) {
    ctx.log.Log(kNoEventLine);
    ctx.states.EventState = 7;
    scans = 0;
  }
}

void EventJoinAgain(TaskContext& ctx) {
  if (ClickFound(ctx, kJoin)) {
    ctx.states.EventState = 4;
    return;
  }
  ClickFound(ctx, kEventList, kFirstEvent);
  ctx.states.EventState = 2;
}

void EventInspire(TaskContext& ctx) {
  Counter& done = ctx.states.events.InspireCount;
  if (LimitReached(done, ctx.panel.Text(kInspireTimes))) {
    done = 0;
    ctx.states.EventState = 8;
    return;
  }
  if (ClickFound(ctx, kReviveCooldown, kInspire)) ++done;
}

void EventBattle(TaskContext& ctx) { Battle(ctx, kManualBattle); }

void EventRescan(TaskContext& ctx) {
  for (const Target& mark : kEntryMarks) ClickFound(ctx, mark);
  ctx.states.EventState = 1;
}

void EventChooseBattle(TaskContext& ctx) {
  if (!ctx.panel.Checked(kAutoBattle)) {
    ctx.states.EventState = 5;
    return;
  }
  ClickFound(ctx, kAutoBattleFrame, {}, kBattleWindow);
  ctx.states.EventState = 9;
}

void EventAutoBattle(TaskContext& ctx) { Battle(ctx, kAutomaticBattle); }

const SideDriverTable& BossEventDriver() { return kBossEventDriver; }

void StartBossEvent(TaskContext ctx) {
  ctx.states.EventState = 1;
  StartSideDriver(ctx, kBossEventDriver);
}

}  // namespace tasks
