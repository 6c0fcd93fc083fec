// A chore as data, and the ring of chores the engine walks. Each chore file
// describes itself once (a `Chore`): the player's name for it, its check box,
// its drivers (each with its state table, timing, limits and fresh routine),
// how the ring comes to it, the hand-overs between its own drivers, and what
// its steps search. The ring's table is the list of chores in ring order;
// the engine reaches it through the TaskContext and names no chore.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/catalog_label.h"
#include "ring/chore_states.h"
#include "ring/side_driver.h"
#include "ring/step_table.h"
#include "ring/target.h"

namespace tasks {

enum class WaitKind { Sleep, Pumping };

inline constexpr int32_t kUntouched = -1;

// One driver of the ring: a polling loop on its own state variable.
struct DriverSpec {
  const char* name;  // the program's own name, for traces: "enhancement row 1"
  StateField state;
  std::span<const StateEntry> states;  // the chore's table, in the order the driver compares
  WaitKind wait;
  int wait_ms;
  int64_t max_ticks;
  int32_t pause_value;   // written by PauseChain, kUntouched = left alone
  int32_t resume_value;  // written by ResumeChain
  int row = 0;           // the row of a chore of several drivers, from 1
  StepRoutine fresh = nullptr;  // run as the driver starts: clears the chore's step counters
  const char* title = nullptr;  // the player's name when not its chore's (a second mode)
};

// Where a hand-over goes: the driver started, the value its state variable
// gets first, and the log line.
struct HandOverOutcome {
  const DriverSpec* next = nullptr;
  int32_t value = 0;
  const char* log = nullptr;  // the line, without its indent; nullptr: no line
  bool select = true;         // the log line moves the selection
};

// `driver` started at the named `state`, with the line `log` (nullptr: none).
template <class State>
constexpr HandOverOutcome GoTo(const DriverSpec& driver, State state, const char* log = nullptr) {
  return {.next = &driver, .value = StateNumber(state), .log = log};
}

// A hand-over between two drivers of one chore: `from` at state `at` starts `to`.
struct HandOverRule {
  const DriverSpec* from;
  int32_t at;
  HandOverOutcome to;
};

// From one driver to the next at its first state, with no line (the rows of a chore).
template <class State>
constexpr HandOverRule NextRow(const DriverSpec& from, State at, const DriverSpec& next, State start) {
  return {.from = &from, .at = StateNumber(at), .to = GoTo(next, start)};
}

// How the ring comes to a chore: its check box checked starts it (`start`;
// with `radio` not selected, `radio_off`), unchecked skips it (`skip`, a
// driver sent to where it hands over). A chore without a check box is started.
struct ChoreEntry {
  HandOverOutcome start;
  HandOverOutcome skip = {};
  const char* radio = nullptr;
  HandOverOutcome radio_off = {};
};

struct Chore {
  const char* name;                  // the player's name: "竞技"
  const char* check_box = nullptr;   // the panel's box that takes it into the ring; nullptr: none
  std::span<const DriverSpec> drivers = {};  // its ring drivers: one, or one per row or mode
  ChoreEntry entry = {};
  // Hand-overs between its own drivers. A driver at a hand-over state that
  // no rule names leaves the chore: the ring comes to the next chore.
  std::span<const HandOverRule> hand_overs = {};
  std::span<const Target> targets = {};  // what its steps search
  const SideDriverTable* side = nullptr;  // a chore outside the ring: its driver
};

// The ring: its chores in ring order (the last hands over to the first, a
// press of "开始" comes to the first), and the chores that run beside it.
class RingTable {
 public:
  RingTable(std::span<const Chore* const> ring, std::span<const Chore* const> beside = {})
      : ring_(ring), beside_(beside) {}

  std::span<const Chore* const> Chores() const { return ring_; }
  std::span<const Chore* const> Beside() const { return beside_; }
  const Chore& First() const { return *ring_.front(); }
  // The chore whose driver `driver` is; nullptr when none of the ring's is.
  const Chore* ChoreOf(const DriverSpec& driver) const;
  // Where `from` goes at its hand-over state `at`: the rule of its own chore,
  // or nullptr when it leaves the chore (then `After` its chore).
  const HandOverRule* FindHandOver(const DriverSpec& from, int32_t at) const;
  // The chore after `chore` in ring order (the first after the last).
  const Chore& After(const Chore& chore) const;
  // The ring's drivers, chore by chore.
  std::vector<const DriverSpec*> Drivers() const;

 private:
  std::span<const Chore* const> ring_;
  std::span<const Chore* const> beside_;
};

// What the player calls the driver: its chore's name, with the row for a
// chore of rows ("强化 第2行"), or the driver's own title.
std::string DriverTitle(const RingTable& ring, const DriverSpec& driver);

// The name of `state` of `driver`: its step's name, "交给下一个任务" for a
// hand-over, "空闲" for the idle state, "未开始" for 0, "未知步骤" for a state
// the driver's table does not hold or does not name.
std::string_view StateName(const DriverSpec& driver, int32_t state);

// Every label the chores of `ring` and beside it search, once each, in the
// ring's order: the label catalog's list.
std::vector<game::CatalogLabel> LabelsOf(const RingTable& ring);

}  // namespace tasks
