// The treasure hunt (寻宝): open the hunt, get to the offer, refresh the
// offered hats or capes until the best grade shows or a refresh would cost
// gold, start the hunt and hand over to the cabin. Every search looks in the
// game window, rows from the bottom.
#pragma once

#include <cstdint>

#include "ring/ring_spec.h"
#include "ring/task_context.h"

namespace tasks {

enum class TreasureStep : int32_t { kOpen = 1, kFindOffer, kRefresh, kStart, kConfirm, kHandOver, kIdle };

// The treasure hunt's state variable and counter.
struct TreasureHunt {
  StateVariable state{0};
  Counter misses{0};  // ticks of TreasureStep::kFindOffer in a row that found nothing
};

// The treasure hunt as the ring runs it ("寻宝", 选择框6).
extern const Chore kTreasureHuntChore;

// kOpen: TreasureMark1 and then TreasureMark2 are clicked where found, each
// logged "打开寻宝"; on to kFindOffer, whose count of empty ticks starts
// from 0.
// Run as the driver starts: empty ticks left by a run stopped or parked in
// kFindOffer do not count towards this visit's six in a row.
void TreasureFresh(TaskContext& ctx);
void TreasureOpen(TaskContext& ctx);
// kFindOffer: "刷新披风" seen means the offer is open (logged "无阅历刷新关闭",
// on to refreshing); else TreasureMark3 or, missing, TreasureMark4 is clicked.
// Six ticks in a row without any of them give up and go on to kConfirm.
void TreasureFindOffer(TaskContext& ctx);
// kRefresh: "已达最高" ends the refreshing (logged "已刷到最高"), "金币继续"
// is declined with Escape; else the offers of the selected radio units
// (单选框3 hats, 单选框4 capes) are refreshed once, 100 ms apart, and
// "已达最高" looked for again. Repeats every tick until one of them shows.
void TreasureRefresh(TaskContext& ctx);
// kStart: "开始寻宝" is clicked where found; on to kConfirm.
void TreasureStart(TaskContext& ctx);
// kConfirm: TreasureMark5 and then TreasureMark6 are clicked where found; on to
// the hand-over.
void TreasureConfirm(TaskContext& ctx);

}  // namespace tasks
