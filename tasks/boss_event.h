// The boss event (BOSS1 / BOSS2 of the page 活动), a driver outside the ring:
// open the event list, join the boss battle (parking the ring), spend
// experience on inspiration, then keep the character fighting: revive it
// directly a limited number of times or pay gold to shorten the cooldown,
// answer the game's boxes, and at the end notice release the ring, which
// goes on with its next chore. 按钮11 showing "开始" stops the driver.
#pragma once

#include "tasks/side_driver.h"
#include "tasks/task_context.h"

namespace tasks {

// State 1: "活动列表" open: its first event clicked, on to 2; else the event
// entry marks clicked where found, each logged.
// Run as the driver starts: scans and inspirations count per event.
void EventFresh(TaskContext& ctx);
void EventOpenList(TaskContext& ctx);
// State 2, counted: "参与活动" clicked parks the ring and goes on to 4; else
// the list's second event clicked and on to 3; the third count logs that no
// event was found and starts again through 7.
void EventJoinFromList(TaskContext& ctx);
// State 3: "参与活动" clicked goes on to 4 (the ring is not parked from here);
// else the first event clicked again and back to 2.
void EventJoinAgain(TaskContext& ctx);
// State 4: inspirations up to the number in 编辑框13, one per tick, then on to 8.
void EventInspire(TaskContext& ctx);
// State 5: the battle with the participants click; the end notice moves to 6.
void EventBattle(TaskContext& ctx);
// State 7: the entry marks clicked again; back to 1.
void EventRescan(TaskContext& ctx);
// State 8: with 选择框9 the game's automatic battle is switched on (9), else 5.
void EventChooseBattle(TaskContext& ctx);
// State 9: the battle without the participants click.
void EventAutoBattle(TaskContext& ctx);

// The driver: 1600 ms ticks, at most 99999; state 6 releases the ring and ends.
const SideDriverTable& BossEventDriver();
// `EventState` := 1 and the driver started.
void StartBossEvent(TaskContext ctx);

}  // namespace tasks
