#include "recognition/candidate_filter.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#define CHENFAN_X86 1
#endif

namespace recognition {
namespace {

// The points tested on every candidate and the rest, tested only where a
// group of candidates still has a survivor. With a fixed colour the first
// point alone (usually the anchor: that colour is rare on most of a screen);
// else the first two (one of them twice when there is only one).
struct Stages {
  ptrdiff_t o0, o1;
  bool fg0, fg1;
  int rest_from;
  explicit Stages(const PointFilter& f)
      : o0(f.offset[0]), o1(f.offset[First(f) - 1]), fg0(f.fg[0]), fg1(f.fg[First(f) - 1]), rest_from(First(f)) {}
  static int First(const PointFilter& f) { return f.fixed ? 1 : std::min(2, f.count); }
};

void SetBits(uint64_t* bits, int32_t at, uint64_t mask) {
  if (mask != 0) bits[at >> 6] |= mask << (at & 63);
}

bool PassesPlain(const PointFilter& f, const uint32_t* p) {
  const uint32_t ref = f.fixed ? f.target : p[f.anchor];
  for (int k = 0; k < f.count; ++k)
    if ((p[f.offset[k]] == ref) != f.fg[k]) return false;
  return true;
}

bool NearPlain(uint32_t a, uint32_t b, int32_t tolerance) {
  for (int shift = 0; shift <= 16; shift += 8) {
    const int32_t d = int32_t((a >> shift) & 0xFF) - int32_t((b >> shift) & 0xFF);
    if (d > tolerance || d < -tolerance) return false;
  }
  return true;
}

void FilterPlain(const PointFilter& f, const uint32_t* first, int32_t count, uint64_t* bits) {
  for (int32_t i = 0; i < count; ++i)
    if (PassesPlain(f, first + i)) bits[i >> 6] |= uint64_t(1) << (i & 63);
}

void NearPlainRow(const uint32_t* first, int32_t count, uint32_t colour, int32_t tolerance, uint64_t* bits) {
  for (int32_t i = 0; i < count; ++i)
    if (NearPlain(first[i], colour, tolerance)) bits[i >> 6] |= uint64_t(1) << (i & 63);
}

#if CHENFAN_X86
// A row is taken in groups of as many candidates as a register holds; a row
// whose length is not a multiple of that ends with one more group that
// overlaps the previous one, keeping only its new lanes. A point that must
// differ flips its equality test with an all-ones lane mask.

inline __m128i Load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

template <bool kFixed>
void FilterSse2(const PointFilter& f, const uint32_t* first, int32_t count, uint64_t* bits) {
  const Stages s(f);
  __m128i flip[PointFilter::kMaxPoints];
  for (int k = 0; k < f.count; ++k) flip[k] = _mm_set1_epi32(f.fg[k] ? 0 : -1);
  const __m128i flip0 = flip[0], flip1 = _mm_set1_epi32(s.fg1 ? 0 : -1);
  const __m128i target = _mm_set1_epi32(int(f.target));
  auto group = [&](const uint32_t* p) -> uint32_t {
    const __m128i ref = kFixed ? target : Load(p + f.anchor);
    __m128i ok = _mm_xor_si128(_mm_cmpeq_epi32(Load(p + s.o0), ref), flip0);
    if (!kFixed) ok = _mm_and_si128(ok, _mm_xor_si128(_mm_cmpeq_epi32(Load(p + s.o1), ref), flip1));
    if (_mm_movemask_epi8(ok) == 0) return 0;
    for (int k = s.rest_from; k < f.count; ++k)
      ok = _mm_and_si128(ok, _mm_xor_si128(_mm_cmpeq_epi32(Load(p + f.offset[k]), ref), flip[k]));
    return uint32_t(_mm_movemask_ps(_mm_castsi128_ps(ok)));
  };
  int32_t i = 0;
  for (; i + 4 <= count; i += 4) SetBits(bits, i, group(first + i));
  if (i < count && count >= 4) SetBits(bits, i, group(first + count - 4) >> (i - (count - 4)));
  if (count < 4) FilterPlain(f, first, count, bits);
}

__attribute__((target("avx2"))) inline __m256i Load8(const uint32_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// Two groups of 8 per step: most steps end after the first stage.
template <bool kFixed>
__attribute__((target("avx2"))) void FilterAvx2(const PointFilter& f, const uint32_t* first, int32_t count,
                                                uint64_t* bits) {
  const Stages s(f);
  __m256i flip[PointFilter::kMaxPoints];
  for (int k = 0; k < f.count; ++k) flip[k] = _mm256_set1_epi32(f.fg[k] ? 0 : -1);
  const __m256i flip0 = flip[0], flip1 = _mm256_set1_epi32(s.fg1 ? 0 : -1);
  const __m256i target = _mm256_set1_epi32(int(f.target));
  auto rest = [&](const uint32_t* p, __m256i ref, __m256i ok) __attribute__((target("avx2"))) {
    for (int k = s.rest_from; k < f.count; ++k)
      ok = _mm256_and_si256(ok, _mm256_xor_si256(_mm256_cmpeq_epi32(Load8(p + f.offset[k]), ref), flip[k]));
    return uint32_t(_mm256_movemask_ps(_mm256_castsi256_ps(ok)));
  };
  auto first_stage = [&](const uint32_t* p, __m256i ref) __attribute__((target("avx2"))) {
    const __m256i ok = _mm256_xor_si256(_mm256_cmpeq_epi32(Load8(p + s.o0), ref), flip0);
    return kFixed ? ok : _mm256_and_si256(ok, _mm256_xor_si256(_mm256_cmpeq_epi32(Load8(p + s.o1), ref), flip1));
  };
  int32_t i = 0;
  for (; i + 16 <= count; i += 16) {
    const uint32_t* p = first + i;
    const __m256i ref0 = kFixed ? target : Load8(p + f.anchor);
    const __m256i ref1 = kFixed ? target : Load8(p + 8 + f.anchor);
    const __m256i ok0 = first_stage(p, ref0), ok1 = first_stage(p + 8, ref1);
    if (_mm256_testz_si256(_mm256_or_si256(ok0, ok1), _mm256_set1_epi32(-1))) continue;
    SetBits(bits, i, rest(p, ref0, ok0) | rest(p + 8, ref1, ok1) << 8);
  }
  auto group = [&](const uint32_t* p) __attribute__((target("avx2"))) -> uint32_t {
    const __m256i ref = kFixed ? target : Load8(p + f.anchor);
    const __m256i ok = first_stage(p, ref);
    return _mm256_testz_si256(ok, ok) ? 0 : rest(p, ref, ok);
  };
  for (; i + 8 <= count; i += 8) SetBits(bits, i, group(first + i));
  if (i < count && count >= 8) SetBits(bits, i, group(first + count - 8) >> (i - (count - 8)));
  if (count < 8) FilterSse2<kFixed>(f, first, count, bits);
}

// |a - b| per byte, saturated subtraction both ways; a lane passes when no
// byte of it exceeds the tolerance (the top byte is masked off first).
void NearSse2(const uint32_t* first, int32_t count, uint32_t colour, int32_t tolerance, uint64_t* bits) {
  const __m128i want = _mm_set1_epi32(int(colour));
  const __m128i tol = _mm_set1_epi8(char(uint8_t(tolerance)));
  const __m128i low3 = _mm_set1_epi32(0x00FFFFFF);
  auto group = [&](const uint32_t* p) -> uint32_t {
    const __m128i v = Load(p);
    const __m128i diff = _mm_or_si128(_mm_subs_epu8(v, want), _mm_subs_epu8(want, v));
    const __m128i over = _mm_and_si128(_mm_subs_epu8(diff, tol), low3);
    return uint32_t(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(over, _mm_setzero_si128()))));
  };
  int32_t i = 0;
  for (; i + 4 <= count; i += 4) SetBits(bits, i, group(first + i));
  if (i < count && count >= 4) SetBits(bits, i, group(first + count - 4) >> (i - (count - 4)));
  if (count < 4) NearPlainRow(first, count, colour, tolerance, bits);
}

__attribute__((target("avx2"))) void NearAvx2(const uint32_t* first, int32_t count, uint32_t colour,
                                              int32_t tolerance, uint64_t* bits) {
  const __m256i want = _mm256_set1_epi32(int(colour));
  const __m256i tol = _mm256_set1_epi8(char(uint8_t(tolerance)));
  const __m256i low3 = _mm256_set1_epi32(0x00FFFFFF);
  // The lanes beyond the tolerance: all ones where no byte is.
  auto near = [&](const uint32_t* p) __attribute__((target("avx2"))) {
    const __m256i v = Load8(p);
    const __m256i diff = _mm256_or_si256(_mm256_subs_epu8(v, want), _mm256_subs_epu8(want, v));
    return _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_subs_epu8(diff, tol), low3), _mm256_setzero_si256());
  };
  auto group = [&](const uint32_t* p) __attribute__((target("avx2"))) -> uint32_t {
    return uint32_t(_mm256_movemask_ps(_mm256_castsi256_ps(near(p))));
  };
  int32_t i = 0;
  // Two groups per step; most steps find nothing near.
  for (; i + 16 <= count; i += 16) {
    const __m256i n0 = near(first + i), n1 = near(first + i + 8);
    if (_mm256_testz_si256(_mm256_or_si256(n0, n1), _mm256_set1_epi32(-1))) continue;
    SetBits(bits, i,
            uint32_t(_mm256_movemask_ps(_mm256_castsi256_ps(n0))) |
                uint32_t(_mm256_movemask_ps(_mm256_castsi256_ps(n1))) << 8);
  }
  for (; i + 8 <= count; i += 8) SetBits(bits, i, group(first + i));
  if (i < count && count >= 8) SetBits(bits, i, group(first + count - 8) >> (i - (count - 8)));
  if (count < 8) NearSse2(first, count, colour, tolerance, bits);
}

FilterCode Detect() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") ? FilterCode::kAvx2 : FilterCode::kSse2;
  return FilterCode::kSse2;
}
#else
FilterCode Detect() { return FilterCode::kPortable; }
#endif

std::atomic<int> chosen{-1};

}  // namespace

FilterCode BestFilterCode() {
  static const FilterCode best = Detect();
  return best;
}

FilterCode CurrentFilterCode() {
  const int c = chosen.load(std::memory_order_relaxed);
  return c < 0 ? BestFilterCode() : FilterCode(c);
}

const char* FilterCodeName(FilterCode code) {
  switch (code) {
    case FilterCode::kSse2: return "sse2";
    case FilterCode::kAvx2: return "avx2";
    case FilterCode::kPortable: break;
  }
  return "portable";
}

bool UseFilterCode(FilterCode code) {
  if (int(code) > int(BestFilterCode())) return false;
  chosen.store(int(code), std::memory_order_relaxed);
  return true;
}

void FilterRow(const PointFilter& filter, const uint32_t* first, int32_t count, uint64_t* bits) {
  if (count <= 0) return;
  std::memset(bits, 0, size_t(count + 63) / 64 * sizeof(uint64_t));
  if (filter.count == 0) {
    // Nothing to test: every candidate is left to the verification.
    for (int32_t i = 0; i < count; ++i) bits[i >> 6] |= uint64_t(1) << (i & 63);
    return;
  }
  const bool fixed = filter.fixed;
  switch (CurrentFilterCode()) {
#if CHENFAN_X86
    case FilterCode::kAvx2:
      return fixed ? FilterAvx2<true>(filter, first, count, bits) : FilterAvx2<false>(filter, first, count, bits);
    case FilterCode::kSse2:
      return fixed ? FilterSse2<true>(filter, first, count, bits) : FilterSse2<false>(filter, first, count, bits);
#endif
    default: return FilterPlain(filter, first, count, bits);
  }
}

void NearRow(const uint32_t* first, int32_t count, uint32_t colour, int32_t tolerance, uint64_t* bits) {
  if (count <= 0) return;
  std::memset(bits, 0, size_t(count + 63) / 64 * sizeof(uint64_t));
  if (tolerance < 0) return;  // no difference is within a negative tolerance
  tolerance = std::min(tolerance, 255);
  switch (CurrentFilterCode()) {
#if CHENFAN_X86
    case FilterCode::kAvx2: return NearAvx2(first, count, colour, tolerance, bits);
    case FilterCode::kSse2: return NearSse2(first, count, colour, tolerance, bits);
#endif
    default: return NearPlainRow(first, count, colour, tolerance, bits);
  }
}

}  // namespace recognition
