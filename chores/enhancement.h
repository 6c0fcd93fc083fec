// The equipment enhancement chore: four rows, one character each (its place
// in the partner list, the place of a piece of equipment, how many times).
// Each row's driver opens the enhancement window, selects the character and
// the equipment, and presses the enhance control until the row's count is
// reached or the red cool-down label shows; row 4 then closes what is open
// and hands over to training. One function per step serves every row.
#pragma once

#include <cstdint>

#include "ring/ring_spec.h"
#include "ring/task_context.h"

namespace tasks {

// Rows 1 to 3 hand over at kHandOver and idle at kIdle; row 4 hands over at
// kHandOver too, but a finished row 4 first closes what is open
// (kLastRowClose, which sends it to kHandOver) and idles at kLastRowIdle.
enum class EnhanceStep : int32_t {
  kOpenList = 1, kSelectCharacter, kSelectEquipment, kEnhance, kHandOver,
  kIdle = 6, kLastRowClose = 6, kLastRowIdle = 7,
};

// Each row's state variable and its count of enhance clicks, kept for the whole process.
struct Enhancement {
  StateVariable row1_state{0}, row2_state{0}, row3_state{0}, row4_state{0};
  Counter row1{0}, row2{0}, row3{0}, row4{0};
};

// The enhancement as the ring runs it ("强化", 选择框1): a driver per row,
// rows 1 to 3 handing over to the next row, row 4 to the next chore.
extern const Chore kEnhancementChore;

// kOpenList (all rows): a training room or event list open waits; the
// partner list open moves every row to kSelectCharacter; else the green
// "强化冷却" is clicked; with none of them the rows finish at once.
void EnhanceOpenList(TaskContext& ctx);
// kSelectCharacter: the row's character clicked at its offset from "伙伴列表"; on.
void EnhanceSelectCharacter(TaskContext& ctx);
// kSelectEquipment: the row's piece of equipment clicked; on to kEnhance.
void EnhanceSelectEquipment(TaskContext& ctx);
// kEnhance, every tick: a confirmation box closed, or the red cool-down or the
// row's count finishes the row, or the enhance control pressed and counted.
void Enhance(TaskContext& ctx);

}  // namespace tasks
