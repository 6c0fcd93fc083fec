#include "platform/memory/recording_windows.h"

#include "platform/us_scan_codes.h"

namespace platform::memory {

void RecordingWindows::AddWindow(WindowHandle w, Point origin) {
  std::lock_guard lock(mu_);
  windows_[w] = origin;
}

void RecordingWindows::Destroy(WindowHandle w) {
  std::lock_guard lock(mu_);
  windows_.erase(w);
}

bool RecordingWindows::Exists(WindowHandle w) {
  std::lock_guard lock(mu_);
  return windows_.count(w) != 0;
}

void RecordingWindows::Post(WindowHandle w, uint32_t message, uint64_t wparam, int64_t lparam) {
  const int64_t now = time_ ? time_->TickCount() : 0;
  std::lock_guard lock(mu_);
  PostedMessage m{w, message, wparam, lparam, now, windows_.count(w) != 0, false, 0, 0, 0};
  auto joined = joined_.find(std::this_thread::get_id());
  if (joined != joined_.end() && joined->second == w) {
    const KeyStateTable& table = key_states_[std::this_thread::get_id()];
    m.joined = true;
    m.alt = table[0x12];
    m.ctrl = table[0x11];
    m.shift = table[0x10];
  }
  posted_.push_back(m);
}

bool RecordingWindows::JoinInput(WindowHandle w) {
  std::lock_guard lock(mu_);
  if (w == 0 || windows_.count(w) == 0) return false;
  joined_[std::this_thread::get_id()] = w;
  ++joins_;
  return true;
}

void RecordingWindows::PartInput(WindowHandle w) {
  std::lock_guard lock(mu_);
  auto it = joined_.find(std::this_thread::get_id());
  if (it != joined_.end() && it->second == w) joined_.erase(it);
  ++parts_;
}

KeyStateTable RecordingWindows::KeyState() {
  std::lock_guard lock(mu_);
  return key_states_[std::this_thread::get_id()];
}

void RecordingWindows::SetKeyState(const KeyStateTable& table) {
  std::lock_guard lock(mu_);
  key_states_[std::this_thread::get_id()] = table;
}

uint8_t RecordingWindows::ScanCode(uint32_t vk) { return UsScanCode(vk); }

Point RecordingWindows::CursorPosition(WindowHandle w) {
  std::lock_guard lock(mu_);
  auto it = windows_.find(w);
  if (w == 0 || it == windows_.end()) return cursor_;
  return {cursor_.x - it->second.x, cursor_.y - it->second.y};
}

void RecordingWindows::SetCursorPosition(Point screen) {
  std::lock_guard lock(mu_);
  cursor_ = screen;
}

void RecordingWindows::SetClipboardText(const std::string& utf8) {
  std::lock_guard lock(mu_);
  clipboard_ = utf8;
}

std::vector<PostedMessage> RecordingWindows::Posted() {
  std::lock_guard lock(mu_);
  return posted_;
}

std::string RecordingWindows::Clipboard() {
  std::lock_guard lock(mu_);
  return clipboard_;
}

int RecordingWindows::Joins() {
  std::lock_guard lock(mu_);
  return joins_;
}

int RecordingWindows::Parts() {
  std::lock_guard lock(mu_);
  return parts_;
}

}  // namespace platform::memory
