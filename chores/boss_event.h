// The boss event (BOSS1 / BOSS2 of the page 活动), a driver outside the ring:
// open the event list, join the boss battle (parking the ring), spend
// experience on inspiration, then keep the character fighting: revive it
// directly a limited number of times or pay gold to shorten the cooldown,
// answer the game's boxes, and at the end notice release the ring, which
// goes on with its next chore. 按钮11 showing "开始" stops the driver.
#pragma once

#include <cstdint>

#include "ring/ring_spec.h"
#include "ring/task_context.h"

namespace tasks {

// The page 活动's on/off button: the time checks run while it shows "停止",
// and the boss driver ends at its next tick once it shows "开始".
inline constexpr const char* kEventsButton = "按钮11";

enum class EventStep : int32_t {
  kOpenList = 1, kJoinFromList, kJoinAgain, kInspire, kBattle, kOver, kRescan, kChooseBattle, kAutoBattle,
};

// The boss driver's state variable and counters.
struct BossEvent {
  StateVariable state{0};
  Counter scans{0};         // ticks of EventStep::kJoinFromList, back to 0 when it reaches 3
  Counter inspirations{0};  // inspirations of EventStep::kInspire, back to 0 at the limit
  // Direct revives of the manual and the automatic battle, never reset.
  Counter manual_revives{0}, auto_revives{0};
};

// The boss event beside the ring ("BOSS"): it parks the ring while it runs.
extern const Chore kBossEventChore;

// Run as the driver starts: scans and inspirations count per event.
void EventFresh(TaskContext& ctx);
// kOpenList: "活动列表" open: its first event clicked, on to kJoinFromList;
// else the event entry marks clicked where found, each logged.
void EventOpenList(TaskContext& ctx);
// kJoinFromList, counted: "参与活动" clicked parks the ring and goes on to
// kInspire; else the list's second event clicked and on to kJoinAgain; the
// third count logs that no event was found and starts again through kRescan.
void EventJoinFromList(TaskContext& ctx);
// kJoinAgain: "参与活动" clicked goes on to kInspire (the ring is not parked
// from here); else the first event clicked again and back to kJoinFromList.
void EventJoinAgain(TaskContext& ctx);
// kInspire: inspirations up to the number in 编辑框13, one per tick, then on
// to kChooseBattle.
void EventInspire(TaskContext& ctx);
// kBattle: the battle with the participants click; the end notice moves to kOver.
void EventBattle(TaskContext& ctx);
// kRescan: the entry marks clicked again; back to kOpenList.
void EventRescan(TaskContext& ctx);
// kChooseBattle: with 选择框9 the game's automatic battle is switched on
// (kAutoBattle), else kBattle.
void EventChooseBattle(TaskContext& ctx);
// kAutoBattle: the battle without the participants click.
void EventAutoBattle(TaskContext& ctx);

// The driver: 1600 ms ticks, at most 99999; kOver releases the ring and ends.
const SideDriverTable& BossEventDriver();
// The boss driver's state := kOpenList and the driver started.
void StartBossEvent(TaskContext ctx);
// A boss driver running now sent on to its inspiration (the banquet joined).
void GoToInspiration(TaskContext& ctx);

}  // namespace tasks
