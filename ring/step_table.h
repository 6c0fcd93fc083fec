// A chore's states as data: each chore names its states in an enum of its
// own and writes, beside its steps, the table of which step each state runs,
// which state hands over and which is idle. The drivers walk these tables as
// numbers; the steps write their states by name.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "ring/task_context.h"

namespace tasks {

using StepRoutine = void (*)(TaskContext&);

enum class StateRole { Step, HandOver, Idle };

// One state as a driver compares it: its number, its role, for a step state
// the routine started (nullptr: a waiting state, nothing is started), and
// the step's name in the player's words.
struct StateEntry {
  int32_t state;
  StateRole role;
  StepRoutine step = nullptr;
  const char* name = nullptr;
};

// One row of a chore's table, written with the chore's own state names: the
// state, what the player calls its step ("打开竞技场"; hand-over and idle
// states are named by their role), the routine it starts and its role.
template <class State>
struct StepRow {
  State state;
  const char* name = nullptr;
  StepRoutine run = nullptr;
  StateRole role = StateRole::Step;
};

// The number a named state is stored as in its state variable.
template <class State>
constexpr int32_t StateNumber(State state) {
  static_assert(std::is_enum_v<State>);
  return static_cast<int32_t>(state);
}

// A chore's table as the drivers read it.
template <class State, size_t N>
constexpr std::array<StateEntry, N> StateTable(const StepRow<State> (&rows)[N]) {
  std::array<StateEntry, N> out{};
  for (size_t i = 0; i < N; ++i) out[i] = {StateNumber(rows[i].state), rows[i].role, rows[i].run, rows[i].name};
  return out;
}

// The table of one driver of a chore of rows: the steps every row's driver
// shares, then the states that are its own (where it hands over and idles).
template <class State, size_t N, size_t M>
constexpr std::array<StateEntry, N + M> StateTable(const StepRow<State> (&shared)[N],
                                                   const StepRow<State> (&own)[M]) {
  const std::array<StateEntry, N> first = StateTable(shared);
  const std::array<StateEntry, M> then = StateTable(own);
  std::array<StateEntry, N + M> out{};
  for (size_t i = 0; i < N; ++i) out[i] = first[i];
  for (size_t i = 0; i < M; ++i) out[N + i] = then[i];
  return out;
}

// Moves the state variable `variable` to the named state.
template <class State>
void Go(std::atomic<int32_t>& variable, State state) {
  variable = StateNumber(state);
}

}  // namespace tasks
