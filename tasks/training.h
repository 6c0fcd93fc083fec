// The partner training chore: six rows, one partner each (its place in the
// partner list, a training mode, a duration). Each row's driver opens the
// training room, picks the partner, the mode (its name rendered on the spot
// from the panel's text and found in the colour the game draws it) and the
// duration, then works the finish step at least eight times before the next
// row; row 6 closes what is open and hands over to research. One function per
// step serves every row; only row 1 logs its choices.
#pragma once

#include "tasks/task_context.h"

namespace tasks {

// State 1 (all rows): the training room open moves every row to 2; else the
// green "训练" is clicked; with neither every row goes to 6.
// Run as a row's driver starts: every row spends its own finish tries.
void TrainRowFresh(TaskContext& ctx);
void TrainOpenList(TaskContext& ctx);
// State 2: the partner clicked at its offset from "伙伴列表", then 800 ms
// later the list's control 350 below its title; on to 3.
void TrainSelectPartner(TaskContext& ctx);
// State 3: the mode's name clicked; on to 4.
void TrainSelectMode(TaskContext& ctx);
// State 4: the duration clicked above the lowest "小时", then the orange "确定"; on to 5.
void TrainSelectDuration(TaskContext& ctx);
// State 5, every tick: a confirmation box closed, or one more finish try;
// the eighth ends the row.
void TrainFinish(TaskContext& ctx);

}  // namespace tasks
