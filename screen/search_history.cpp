#include "screen/search_history.h"

#include <cstdio>

namespace screen {

uint64_t SearchHistory::AddCapture(int32_t left, int32_t top, recognition::PixelBuffer&& pixels) {
  auto capture = std::make_shared<SearchCapture>();
  capture->at_ms = time_.TickCount();
  capture->left = left;
  capture->top = top;
  capture->pixels = std::move(pixels);
  std::lock_guard lock(mu_);
  capture->id = next_id_++;
  captures_.push_back(std::move(capture));
  // A view still drawing the oldest capture keeps it alive through its pointer.
  if (captures_.size() > kCaptures) captures_.pop_front();
  return captures_.back()->id;
}

void SearchHistory::Add(SearchRecord record) {
  record.at_ms = time_.TickCount();
  record.when = time_.Now();
  std::lock_guard lock(mu_);
  records_.push_back(std::move(record));
  Trim();
  ++version_;
}

void SearchHistory::Trim() {
  while (records_.size() > kRecords &&
         (records_.front().at_ms < hold_since_ms_ || records_.size() > kHeldRecords))
    records_.pop_front();
}

void SearchHistory::HoldSince(int64_t at_ms) {
  std::lock_guard lock(mu_);
  hold_since_ms_ = at_ms;
  Trim();
}

std::vector<SearchRecord> SearchHistory::Records() const {
  std::lock_guard lock(mu_);
  const size_t skip = records_.size() > kRecords ? records_.size() - kRecords : 0;
  return {records_.begin() + static_cast<std::ptrdiff_t>(skip), records_.end()};
}

std::vector<SearchRecord> SearchHistory::RecordsSince(int64_t at_ms) const {
  std::lock_guard lock(mu_);
  std::vector<SearchRecord> out;
  for (const SearchRecord& r : records_)
    if (r.at_ms >= at_ms) out.push_back(r);
  return out;
}

std::vector<std::shared_ptr<const SearchCapture>> SearchHistory::Captures() const {
  std::lock_guard lock(mu_);
  return {captures_.begin(), captures_.end()};
}

std::shared_ptr<const SearchCapture> SearchHistory::LastCapture() const {
  std::lock_guard lock(mu_);
  return captures_.empty() ? nullptr : captures_.back();
}

uint64_t SearchHistory::Version() const {
  std::lock_guard lock(mu_);
  return version_;
}

std::string DescribeSearch(const SearchRecord& r) {
  char head[160];
  std::snprintf(head, sizeof head, "%02d:%02d:%02d %s ", r.when.hour, r.when.minute, r.when.second,
                r.kind.c_str());
  char rest[200];
  int n = std::snprintf(rest, sizeof rest, " colour %d region %d,%d %dx%d order %d ", r.colour, r.region.x,
                        r.region.y, r.region.width, r.region.height, r.order);
  if (r.found) {
    n += std::snprintf(rest + n, sizeof rest - n, "found %d,%d", r.found->x, r.found->y);
  } else {
    n += std::snprintf(rest + n, sizeof rest - n, "not found");
  }
  std::snprintf(rest + n, sizeof rest - n, " %.2f ms%s", r.took_ms, r.capture_id ? "" : " (no capture)");
  return head + r.name + rest;
}

}  // namespace screen
