#include "chores/boss_event.h"

#include <string>

#include "panel/unit_values.h"
#include "ring/chore_kit.h"

namespace tasks {
namespace {

constexpr Target kEventList = Label("活动列表");
constexpr Target kJoin = Label("参与活动");
constexpr Target kReviveCooldown = Label("复活冷却中");
constexpr Target kParticipants = Label("活动参与人数");
constexpr Target kBattleOver = Label("击退战已结束");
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

// The page 活动's units.
constexpr const char* kInspireTimes = "编辑框13";
constexpr const char* kDirectRevive = "选择框11";
constexpr const char* kDirectReviveLimit = "编辑框14";
constexpr const char* kPayGold = "选择框10";
constexpr const char* kAutoBattle = "选择框9";

constexpr const char* kEntryLine = "      活动开始启动活动设置";
constexpr const char* kNoEventLine = "      未扫描到可做活动—是否是时间设置过早 重新扫描";
constexpr int32_t kScansBeforeRescan = 3;

using S = EventStep;

// The two battle states: each keeps its own direct-revive count, and only
// the manual battle clicks the participants control.
struct BattleKind {
  Counter BossEvent::*revives;
  bool participants;
};
constexpr BattleKind kManualBattle{&BossEvent::manual_revives, true};
constexpr BattleKind kAutomaticBattle{&BossEvent::auto_revives, false};

// One battle tick, looking at the game window (the list steps look at the
// screen's size). A direct revive (at most the limit + 1 of them, counted
// for the whole process) ends the tick; a countdown at zero in the same
// capture means no revive is bought.
void Battle(TaskContext& ctx, const BattleKind& kind) {
  Counter& revives = ctx.states.Of<BossEvent>().*kind.revives;
  if (ctx.panel.Checked(kDirectRevive) &&
      revives <= panel::TextToNumber(ctx.panel.Text(kDirectReviveLimit)) &&
      !FindFirstInOneCapture(ctx, kCountdownAtZero, kGameWindow) &&
      ClickFound(ctx, kReviveNow, {}, kGameWindow)) {
    LogLine(ctx, "已直接复活:" + std::to_string(++revives) + "次");
    return;
  }
  if (ctx.panel.Checked(kPayGold)) ClickFound(ctx, kReviveCooldown, kPayCooldown, kGameWindow);
  ClickFound(ctx, kYes, {}, kGameWindow);
  if (kind.participants) ClickFound(ctx, kParticipants, kParticipantsControl, kGameWindow);
  const bool over = Find(ctx, kBattleOver, kGameWindow).has_value();
  ClickFound(ctx, kConfirm, {}, kGameWindow);
  if (over) Go(ctx.states.Of<BossEvent>().state, S::kOver);
}

constexpr StepRow<S> kSteps[] = {
    {.state = S::kOpenList, .run = EventOpenList},
    {.state = S::kJoinFromList, .run = EventJoinFromList},
    {.state = S::kJoinAgain, .run = EventJoinAgain},
    {.state = S::kInspire, .run = EventInspire},
    {.state = S::kBattle, .run = EventBattle},
    {.state = S::kRescan, .run = EventRescan},
    {.state = S::kChooseBattle, .run = EventChooseBattle},
    {.state = S::kAutoBattle, .run = EventAutoBattle},
};
constexpr auto kTable = StateTable(kSteps);
constexpr SideDriverTable kBossEventDriver{.name = "boss event",
                                           .state = StateIn<&BossEvent::state>,
                                           .states = kTable,
                                           .wait_ms = 1600,
                                           .max_ticks = 99999,
                                           .stop_button = kEventsButton,
                                           .end_state = StateNumber(S::kOver),
                                           .ending = ResumeChain,
                                           .fresh = EventFresh,
                                           .parks_ring = true};

constexpr Target kTargets[] = {kEventList,  kJoin,           kReviveCooldown,  kParticipants,       kBattleOver,
                               kEntryMarks[0], kEntryMarks[1], kAutoBattleFrame, kReviveNow, kCountdownAtZero[0],
                               kYes,        kConfirm};

}  // namespace

constexpr Chore kBossEventChore{.name = "BOSS", .targets = kTargets, .side = &kBossEventDriver};

void EventFresh(TaskContext& ctx) {
  BossEvent& event = ctx.states.Of<BossEvent>();
  ClearCounters({&event.scans, &event.inspirations});
}

void EventOpenList(TaskContext& ctx) {
  if (ClickFound(ctx, kEventList, kFirstEvent)) {
    Go(ctx.states.Of<BossEvent>().state, S::kJoinFromList);
    return;
  }
  for (const Target& mark : kEntryMarks) {
    if (ClickFound(ctx, mark)) ctx.log.Log(kEntryLine);
  }
}

void EventJoinFromList(TaskContext& ctx) {
  Counter& scans = ctx.states.Of<BossEvent>().scans;
  ++scans;
  if (ClickFound(ctx, kJoin)) {
    PauseChain(ctx);
    Go(ctx.states.Of<BossEvent>().state, S::kInspire);
    return;
  }
  ClickFound(ctx, kEventList, kSecondEvent);
  Go(ctx.states.Of<BossEvent>().state, S::kJoinAgain);
  if (Reached(scans, kScansBeforeRescan)) {
    ctx.log.Log(kNoEventLine);
    Go(ctx.states.Of<BossEvent>().state, S::kRescan);
  }
}

void EventJoinAgain(TaskContext& ctx) {
  if (ClickFound(ctx, kJoin)) {
    Go(ctx.states.Of<BossEvent>().state, S::kInspire);
    return;
  }
  ClickFound(ctx, kEventList, kFirstEvent);
  Go(ctx.states.Of<BossEvent>().state, S::kJoinFromList);
}

void EventInspire(TaskContext& ctx) {
  Counter& done = ctx.states.Of<BossEvent>().inspirations;
  if (Reached(done, ctx.panel.Text(kInspireTimes))) {
    Go(ctx.states.Of<BossEvent>().state, S::kChooseBattle);
    return;
  }
  if (ClickFound(ctx, kReviveCooldown, kInspire)) ++done;
}

void EventBattle(TaskContext& ctx) { Battle(ctx, kManualBattle); }

void EventRescan(TaskContext& ctx) {
  ClickEachFound(ctx, kEntryMarks);
  Go(ctx.states.Of<BossEvent>().state, S::kOpenList);
}

void EventChooseBattle(TaskContext& ctx) {
  if (!ctx.panel.Checked(kAutoBattle)) {
    Go(ctx.states.Of<BossEvent>().state, S::kBattle);
    return;
  }
  ClickFound(ctx, kAutoBattleFrame, {}, kGameWindow);
  Go(ctx.states.Of<BossEvent>().state, S::kAutoBattle);
}

void EventAutoBattle(TaskContext& ctx) { Battle(ctx, kAutomaticBattle); }

const SideDriverTable& BossEventDriver() { return kBossEventDriver; }

void GoToInspiration(TaskContext& ctx) { Go(ctx.states.Of<BossEvent>().state, S::kInspire); }

void StartBossEvent(TaskContext ctx) {
  Go(ctx.states.Of<BossEvent>().state, S::kOpenList);
  StartSideDriver(ctx, kBossEventDriver);
}

}  // namespace tasks
