// The partner training chore: six rows, one partner each (its place in the
// partner list, a training mode, a duration). Each row's driver opens the
// training room, picks the partner, the mode (its name rendered on the spot
// from the panel's text and found in the colour the game draws it) and the
// duration, then works the finish step at least eight times before the next
// row; row 6 closes what is open and hands over to research. One function per
// step serves every row; only row 1 logs its choices.
#pragma once

#include <cstdint>

#include "ring/ring_spec.h"
#include "ring/task_context.h"

namespace tasks {

// A row that is done goes to kRowDone: rows 1 to 5 hand over there and idle
// at kIdle; row 6 closes what is open there and then hands over at
// kLastRowHandOver, which is also where the ring parks it.
enum class TrainStep : int32_t {
  kOpenList = 1, kSelectPartner, kSelectMode, kSelectDuration, kFinish, kRowDone,
  kIdle = 7, kLastRowHandOver = 7,
};

// Each row's state variable, and the finish tries the rows share.
struct Training {
  StateVariable row1_state{0}, row2_state{0}, row3_state{0}, row4_state{0}, row5_state{0}, row6_state{0};
  Counter finish_tries{0};  // finish runs without a confirmation box, back to 0 when a row ends
};

// The training as the ring runs it ("训练", 选择框3): a driver per row, rows
// 1 to 5 handing over to the next row, row 6 to the next chore.
extern const Chore kTrainingChore;

// Run as a row's driver starts: every row spends its own finish tries.
void TrainRowFresh(TaskContext& ctx);
// kOpenList (all rows): the training room open moves every row to
// kSelectPartner; else the green "训练" is clicked; with neither every row
// is done.
void TrainOpenList(TaskContext& ctx);
// kSelectPartner: the partner clicked at its offset from "伙伴列表", then
// 800 ms later the list's control 350 below its title; on.
void TrainSelectPartner(TaskContext& ctx);
// kSelectMode: the mode's name clicked; on.
void TrainSelectMode(TaskContext& ctx);
// kSelectDuration: the duration clicked above the lowest "小时", then the orange "确定"; on.
void TrainSelectDuration(TaskContext& ctx);
// kFinish, every tick: a confirmation box closed, or one more finish try;
// the eighth ends the row.
void TrainFinish(TaskContext& ctx);

}  // namespace tasks
