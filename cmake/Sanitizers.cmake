# Sanitizer and fuzzing builds, for every target of the configuration.
#
#   -DCHENFAN_SANITIZE=address   AddressSanitizer (with leak checks) and
#                                UndefinedBehaviorSanitizer; undefined
#                                behaviour stops the program like a memory error.
#   -DCHENFAN_SANITIZE=thread    ThreadSanitizer.
#   -DCHENFAN_FUZZ=ON            libFuzzer targets (tests/fuzz/) with AddressSanitizer
#                                and UndefinedBehaviorSanitizer; needs clang.
#
# Included from the top CMakeLists.txt before any target, so the libraries the
# tests and fuzz targets link are instrumented too. scripts/sanitize.sh and
# scripts/fuzz.sh configure, build and run these.

set(CHENFAN_SANITIZE "" CACHE STRING "Sanitizers for every target: address (ASan + UBSan) or thread (TSan)")
set_property(CACHE CHENFAN_SANITIZE PROPERTY STRINGS "" address thread)
option(CHENFAN_FUZZ "Build the libFuzzer targets in tests/fuzz (clang only)" OFF)

set(_chenfan_ub_flags -fsanitize=undefined -fno-sanitize-recover=undefined)

if(CHENFAN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "CHENFAN_FUZZ needs clang (CMAKE_CXX_COMPILER=clang++)")
  endif()
  if(CHENFAN_SANITIZE)
    message(FATAL_ERROR "CHENFAN_FUZZ brings its own sanitizers; leave CHENFAN_SANITIZE empty")
  endif()
  # Every library gets the fuzzer's coverage instrumentation; only the fuzz
  # targets link libFuzzer's main (tests/fuzz/CMakeLists.txt).
  add_compile_options(-fsanitize=fuzzer-no-link,address ${_chenfan_ub_flags} -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address ${_chenfan_ub_flags})
elseif(CHENFAN_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address ${_chenfan_ub_flags} -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address ${_chenfan_ub_flags})
elseif(CHENFAN_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(CHENFAN_SANITIZE)
  message(FATAL_ERROR "CHENFAN_SANITIZE must be address or thread, not '${CHENFAN_SANITIZE}'")
endif()
