// The close-open-windows step: Escape, then every close picture found is
// clicked. The arena, enhancement row 4 and training row 6 end with it and
// then hand over (CloseThenHandOver, each its own driver); the gold mine's
// renew mode runs it beside itself when it gives up.
#pragma once

#include "ring/step_table.h"
#include "ring/target.h"
#include "ring/task_context.h"

namespace tasks {

// The close pictures, in the order they are searched.
inline constexpr Target kClosePictures[] = {Picture("CloseButton"), Picture("CloseButtonLit"), Picture("CloseMark4"),
                                            Picture("CloseMark3"),  Picture("CloseMark1"),     Picture("CloseMark2")};

// Closes what is open; no state is written.
void CloseOpenWindows(TaskContext& ctx);

// The closing step of a chore that ends with it: what is open is closed,
// then the driver that runs the step goes to its hand-over state `kHandOver`.
template <auto kHandOver>
void CloseThenHandOver(TaskContext& ctx) {
  CloseOpenWindows(ctx);
  Go(ctx.state(ctx.states), kHandOver);
}

}  // namespace tasks
