#include "ring/chore_states.h"

namespace tasks {

size_t ChoreStates::NextSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

}  // namespace tasks
