// What the recogniser was asked and what it saw: the last searches of the game
// (what, colour, region, order, found where, how long) and the last captures
// they looked at. Kept for the search view and the stuck-chore reports; a
// search hands its capture over here instead of freeing it, so recording
// copies no pixels.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "game/game_actions.h"
#include "platform/time_threads.h"
#include "recognition/pixel_buffer.h"

namespace screen {

struct SearchCapture {
  uint64_t id = 0;
  int64_t at_ms = 0;       // the clock's TickCount when it was taken
  int32_t left = 0, top = 0;  // the window client position of its first pixel
  recognition::PixelBuffer pixels;
};

struct SearchRecord {
  int64_t at_ms = 0;
  platform::LocalTime when{};
  std::string kind;  // "label", "text", "picture", "glyphs"
  std::string name;
  int32_t colour = -1;  // 0x00BBGGRR, -1 any single colour; pictures: -1
  game::SearchRegion region{};
  int order = 0;
  std::optional<game::GamePoint> found{};
  double took_ms = 0;       // capture + search
  uint64_t capture_id = 0;  // 0: nothing was captured
};

class SearchHistory {
 public:
  static constexpr size_t kRecords = 200;
  static constexpr size_t kCaptures = 4;
  // The most records a hold keeps (a few hours of searches), so a chore
  // stuck for a day costs bounded memory.
  static constexpr size_t kHeldRecords = 100000;

  explicit SearchHistory(platform::TimeThreads& time) : time_(time) {}

  // Keeps `pixels` (moved in) as the newest capture; returns its id.
  uint64_t AddCapture(int32_t left, int32_t top, recognition::PixelBuffer&& pixels);
  void Add(SearchRecord record);  // at_ms and when are filled in

  std::vector<SearchRecord> Records() const;  // the last kRecords, oldest first
  // Keeps every record made from `at_ms` on (up to kHeldRecords), beyond the
  // last kRecords, until the next call: the stuck watch holds the searches of
  // the whole time a chore has stood still. HoldSince(INT64_MAX) holds none.
  void HoldSince(int64_t at_ms);
  // The records made from `at_ms` on that are still kept, oldest first.
  std::vector<SearchRecord> RecordsSince(int64_t at_ms) const;
  std::vector<std::shared_ptr<const SearchCapture>> Captures() const;  // oldest first
  std::shared_ptr<const SearchCapture> LastCapture() const;
  // Bumped by every record: a view redraws when it changes.
  uint64_t Version() const;

 private:
  void Trim();  // mu_ held

  platform::TimeThreads& time_;
  mutable std::mutex mu_;
  uint64_t next_id_ = 1;
  uint64_t version_ = 0;
  int64_t hold_since_ms_ = INT64_MAX;
  std::deque<SearchRecord> records_;
  std::deque<std::shared_ptr<const SearchCapture>> captures_;
};

// One record as a line: "10:04:05 label 确定 colour -1 region 1,1 1000x600 order 2 found 153,159 2.10 ms".
std::string DescribeSearch(const SearchRecord& r);

}  // namespace screen
