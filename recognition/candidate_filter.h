// Row filters for the template searches: for a run of consecutive candidates
// in one buffer row, one bit per candidate that may still match, computed
// several candidates at a time in vector registers (AVX2 where the processor
// has it, SSE2 on any other x86-64, plain code elsewhere). A filter only ever
// drops candidates that cannot match; the caller verifies the rest.
#pragma once

#include <cstddef>
#include <cstdint>

namespace recognition {

// A few of a glyph template's points as buffer offsets from a candidate's own
// pixel. A candidate passes when each point's pixel equals the reference
// colour (fg) or differs from it (not fg); the reference colour is `target`
// when `fixed`, else the candidate's pixel at offset `anchor`.
struct PointFilter {
  static constexpr int kMaxPoints = 6;
  bool fixed = false;
  uint32_t target = 0;
  ptrdiff_t anchor = 0;
  int count = 0;  // points in use, the most telling first
  ptrdiff_t offset[kMaxPoints] = {};
  bool fg[kMaxPoints] = {};
};

// Candidate i (0 <= i < count) has its own pixel at first[i]. Overwrites
// bits[0 .. (count + 63) / 64) with bit i % 64 of word i / 64 set for each
// candidate that passes. Every offset read must lie inside the buffer for
// every one of the `count` candidates; nothing past them is read.
void FilterRow(const PointFilter& filter, const uint32_t* first, int32_t count, uint64_t* bits);

// The same for a single colour: bit i set when first[i] differs from `colour`
// by at most `tolerance` in each of its blue, green and red bytes (the top
// byte is ignored).
void NearRow(const uint32_t* first, int32_t count, uint32_t colour, int32_t tolerance, uint64_t* bits);

// The vector code the filters can run, narrowest first.
enum class FilterCode { kPortable, kSse2, kAvx2 };

// The widest code this processor runs; the filters use it unless told otherwise.
FilterCode BestFilterCode();
// The code in use, and its name ("portable", "sse2", "avx2").
FilterCode CurrentFilterCode();
const char* FilterCodeName(FilterCode code);
// Tests and benchmarks: run `code` from now on, in every thread. False, and
// nothing changes, when this processor cannot run it.
bool UseFilterCode(FilterCode code);

}  // namespace recognition
