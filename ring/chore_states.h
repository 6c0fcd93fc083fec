// The chores' state variables and counters, in numbered slots. Each chore
// declares its own block in its own header (a struct of StateVariables and
// Counters, all 0 at first); a block type gets its slot number the first time
// any ChoreStates is asked for it, and each ChoreStates makes its block on
// first use and keeps it for its whole life. Every value is a 32-bit integer
// written whole by drivers, steps, the start button and the timed events;
// the last writer wins.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace tasks {

// A driver's state variable: which of its states it is in, 0 before it ever ran.
using StateVariable = std::atomic<int32_t>;
// A chore's counter, kept for the whole process (never reset by a stop).
using Counter = std::atomic<int32_t>;

class ChoreStates {
 public:
  // The chore's block of type `Block`, the same one for the life of these
  // states; made, all 0, at its first use. Safe from any thread.
  template <class Block>
  Block& Of() {
    const size_t slot = SlotOf<Block>();
    std::lock_guard<std::mutex> hold(slots_lock_);
    if (slots_.size() <= slot) slots_.resize(slot + 1);
    if (!slots_[slot]) slots_[slot] = std::make_shared<Block>();
    return *static_cast<Block*>(slots_[slot].get());
  }

  // Releases of the ring by a chore outside it, so a late second park knows
  // the ring was released meanwhile.
  Counter RingReleases{0};
  // Held while the park or the release is written, together with the check or
  // the count of RingReleases, so a park never lands after a release it did
  // not see. Never held across a sleep or a panel read.
  std::mutex RingParkLock;

 private:
  // The next free slot number, for the whole process.
  static size_t NextSlot();
  template <class Block>
  static size_t SlotOf() {
    static const size_t slot = NextSlot();
    return slot;
  }

  std::mutex slots_lock_;
  std::vector<std::shared_ptr<void>> slots_;  // by slot number; empty until first asked for
};

// Where a driver's state variable lives: a function from the states to it.
using StateField = StateVariable& (*)(ChoreStates&);

template <class Member>
struct BlockOfMember;
template <class Block, class Value>
struct BlockOfMember<Value Block::*> {
  using type = Block;
};

// The state variable `kMember` of its chore's block, as a StateField:
// `StateIn<&Block::state>`.
template <auto kMember>
StateVariable& StateIn(ChoreStates& states) {
  return states.Of<typename BlockOfMember<decltype(kMember)>::type>().*kMember;
}

}  // namespace tasks
