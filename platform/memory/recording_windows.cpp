#include "platform/memory/recording_windows.h"

#include "platform/us_scan_codes.h"

namespace platform::memory {

void RecordingWindows::AddWindow(WindowHandle w, Point origin, WindowHandle parent,
                                 const std::string& title, const std::string& class_name) {
  std::lock_guard lock(mu_);
  if (!windows_.count(w)) order_.push_back(w);
  windows_[w] = {origin, parent, title, class_name};
}

std::vector<WindowHandle> RecordingWindows::TopLevelWindows() {
  std::lock_guard lock(mu_);
  std::vector<WindowHandle> out;
  for (WindowHandle w : order_)
    if (windows_.count(w) && windows_[w].parent == 0) out.push_back(w);
  return out;
}

void RecordingWindows::DescendantsLocked(WindowHandle w, std::vector<WindowHandle>* out) {
  for (WindowHandle c : order_) {
    auto it = windows_.find(c);
    if (it != windows_.end() && it->second.parent == w) {
      out->push_back(c);
      DescendantsLocked(c, out);
    }
  }
}

std::vector<WindowHandle> RecordingWindows::Descendants(WindowHandle w) {
  std::lock_guard lock(mu_);
  std::vector<WindowHandle> out;
  DescendantsLocked(w, &out);
  return out;
}

std::string RecordingWindows::Title(WindowHandle w) {
  std::lock_guard lock(mu_);
  auto it = windows_.find(w);
  return it == windows_.end() ? "" : it->second.title;
}

std::string RecordingWindows::ClassName(WindowHandle w) {
  std::lock_guard lock(mu_);
  auto it = windows_.find(w);
  return it == windows_.end() ? "" : it->second.class_name;
}

WindowHandle RecordingWindows::Parent(WindowHandle w) {
  std::lock_guard lock(mu_);
  auto it = windows_.find(w);
  return it == windows_.end() ? 0 : it->second.parent;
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
  return {cursor_.x - it->second.origin.x, cursor_.y - it->second.origin.y};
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

void RecordingWindows::ClearPosted() {
  std::lock_guard lock(mu_);
  posted_.clear();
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
