#include "input/background_input.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/gbk.h"
#include "platform/memory/recording_windows.h"
#include "platform/memory/virtual_time.h"

namespace {

using platform::memory::PostedMessage;
constexpr platform::WindowHandle kGame = 7;

struct InputRig {
  platform::memory::RecordingWindows windows{&time};
  input::BackgroundInput input{windows, time};
  platform::memory::VirtualTimeThreads time;
  InputRig() { windows.AddWindow(kGame, {100, 50}); }
  std::vector<PostedMessage> Posted() { return windows.Posted(); }
};

uint32_t L(const PostedMessage& m) { return static_cast<uint32_t>(m.lparam); }

TEST(BackgroundInput, LeftClickPostsDownThenUpWithTheButtonDelay) {
  InputRig rig;
  rig.input.LeftClick(kGame, {300, 200}, 0);
  auto m = rig.Posted();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].message, 0x0201u);
  EXPECT_EQ(m[0].wparam, 0x0001u);
  EXPECT_EQ(L(m[0]), 0x00C8012Cu);
  EXPECT_EQ(m[1].message, 0x0202u);
  EXPECT_EQ(m[1].wparam, 0u) << "up messages carry only the modifiers";
  EXPECT_EQ(L(m[1]), 0x00C8012Cu);
  EXPECT_EQ(m[1].time - m[0].time, 1);
  EXPECT_EQ(rig.time.TickCount(), 3) << "1 ms button delay and 2 ms after the up";
  EXPECT_TRUE(m[0].joined && m[1].joined);
  EXPECT_EQ(rig.windows.Joins(), 1);
  EXPECT_EQ(rig.windows.Parts(), 1);
}

TEST(BackgroundInput, PointsAndDelaysAreTakenAsGiven) {
  InputRig rig;
  rig.input.LeftClick(kGame, {-5, 200}, 0);
  EXPECT_EQ(L(rig.Posted()[0]), 0xFFFFFFFBu) << "a negative x is not masked to 16 bits";

  rig.input.SetButtonDelay(0);
  EXPECT_EQ(rig.input.ButtonDelay(), 1);
  rig.input.SetKeyDelay(-9);
  EXPECT_EQ(rig.input.KeyDelay(), 1);
  rig.input.SetButtonDelay(40);
  const int64_t start = rig.time.TickCount();
  rig.input.RightClick(kGame, {1, 2}, input::kShift | input::kCtrl);
  auto m = rig.Posted();
  EXPECT_EQ(m[2].message, 0x0204u);
  EXPECT_EQ(m[2].wparam, 0x0002u | 0x0004u | 0x0008u);
  EXPECT_EQ(m[3].wparam, 0x0004u | 0x0008u);
  EXPECT_EQ(m[3].time - m[2].time, 40);
  EXPECT_EQ(rig.time.TickCount() - start, 42);
}

TEST(BackgroundInput, DoubleClickSequence) {
  InputRig rig;
  rig.input.SetButtonDelay(5);
  rig.input.LeftDoubleClick(kGame, {10, 20}, 0);
  auto m = rig.Posted();
  ASSERT_EQ(m.size(), 4u);
  const uint32_t messages[] = {0x0201, 0x0202, 0x0203, 0x0202};
  const uint64_t wparams[] = {1, 0, 1, 0};
  const int64_t times[] = {0, 1, 6, 7};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(m[i].message, messages[i]) << i;
    EXPECT_EQ(m[i].wparam, wparams[i]) << i;
    EXPECT_EQ(m[i].time, times[i]) << i;
  }
}

TEST(BackgroundInput, WheelDirectionAndCount) {
  InputRig rig;
  rig.input.Wheel(kGame, -3, {5, 6}, 0);
  rig.input.Wheel(kGame, 3, {5, 6}, 0);
  rig.input.Wheel(kGame, 0, {5, 6}, 0);
  auto m = rig.Posted();
  ASSERT_EQ(m.size(), 6u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(m[i].wparam >> 16, 0x0078u);
  for (int i = 3; i < 6; ++i) EXPECT_EQ(m[i].wparam >> 16, 0xFF88u);
  EXPECT_EQ(rig.time.TickCount(), 6) << "every call waits 2 ms, even with no notch";
}

TEST(BackgroundInput, KeyMessagesLookLikeARealKeyStroke) {
  struct Case {
    int code, modifiers;
    uint32_t down_msg, up_msg, wparam, down_lparam;
  };
  const Case cases[] = {
      {0x1B, 0, 0x0100, 0x0101, 0x1B, 0x00010001},               // Escape
      {0x1B, input::kAlt, 0x0104, 0x0105, 0x1B, 0x20010001},     // Alt+Escape: system keys, context bit
      {0x0D, 0, 0x0100, 0x0101, 0x0D, 0x001C0001},               // Enter
      {0x0E, 0, 0x0100, 0x0101, 0x0D, 0x011C0001},               // keypad Enter: extended
      {0x2E, 0, 0x0100, 0x0101, 0x2E, 0x01530001},               // Delete: extended
      {0x3B, 0, 0x0100, 0x0101, 0x2E, 0x00530001},               // keypad Delete
  };
  for (const Case& c : cases) {
    InputRig rig;
    rig.input.KeyPress(kGame, c.code, c.modifiers);
    auto m = rig.Posted();
    ASSERT_EQ(m.size(), 2u) << c.code;
    EXPECT_EQ(m[0].message, c.down_msg) << c.code;
    EXPECT_EQ(m[0].wparam, c.wparam) << c.code;
    EXPECT_EQ(L(m[0]), c.down_lparam) << c.code;
    EXPECT_EQ(m[1].message, c.up_msg) << c.code;
    EXPECT_EQ(L(m[1]), c.down_lparam | 0xC0000000u) << c.code;
    EXPECT_EQ(m[1].time - m[0].time, 1) << c.code;
  }
}

TEST(BackgroundInput, ModifiersShowWhilePostingAndAreClearedAfterwards) {
  InputRig rig;
  rig.input.KeyPress(kGame, 0x14, input::kAlt | input::kCtrl | input::kShift);  // Caps Lock
  auto m = rig.Posted();
  EXPECT_EQ(m[0].alt, 0x81);
  EXPECT_EQ(m[0].ctrl, 0x81);
  EXPECT_EQ(m[0].shift, 0x81);
  auto table = rig.windows.KeyState();
  EXPECT_EQ(table[0x12] | table[0x11] | table[0x10], 0) << "Alt, Ctrl and Shift are up again";
  EXPECT_EQ(table[0x14], 0x01) << "the key is up and its toggle flipped";
  rig.input.KeyDown(kGame, 0x14, 0);
  EXPECT_EQ(rig.windows.KeyState()[0x14], 0x80) << "down again, toggled back";
  rig.input.LeftClick(kGame, {1, 1}, input::kShift);
  table = rig.windows.KeyState();
  EXPECT_EQ(table[0x10], 0);
  EXPECT_EQ(table[0x14], 0x80) << "the key's own byte keeps its last state";
}

TEST(BackgroundInput, SendTextPostsOneCharacterMessagePerGbkByte) {
  InputRig rig;
  rig.input.SendText(kGame, "abc");
  rig.input.SendText(kGame, "你好");
  rig.input.SendText(kGame, "");
  auto m = rig.Posted();
  const std::vector<uint64_t> bytes = {0x61, 0x62, 0x63, 0xC4, 0xE3, 0xBA, 0xC3};
  ASSERT_EQ(m.size(), bytes.size());
  for (size_t i = 0; i < m.size(); ++i) {
    EXPECT_EQ(m[i].message, 0x0102u);
    EXPECT_EQ(m[i].wparam, bytes[i]) << i;
    EXPECT_EQ(m[i].lparam, 1);
    EXPECT_FALSE(m[i].joined) << "no input bracket";
  }
  EXPECT_EQ(rig.time.TickCount(), 0) << "no waits";
}

TEST(BackgroundInput, LostMessagesStillWait) {
  InputRig rig;
  rig.input.LeftClick(0, {3, 4}, 0);
  rig.windows.Destroy(kGame);
  rig.input.KeyPress(kGame, 0x0D, 0);
  for (const PostedMessage& m : rig.Posted()) EXPECT_FALSE(m.delivered);
  EXPECT_EQ(rig.windows.Joins(), 0);
  EXPECT_EQ(rig.time.TickCount(), 6);
  rig.input.PasteText(kGame, "x", 1);
  EXPECT_EQ(rig.windows.Clipboard(), "") << "PasteText does nothing for a gone window";
}

TEST(BackgroundInput, PasteSelectsAllThenPastes) {
  InputRig rig;
  rig.input.PasteText(kGame, "晨帆", 1);
  auto m = rig.Posted();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].message, 0x00B1u);
  EXPECT_EQ(m[0].lparam, -1);
  EXPECT_EQ(m[1].message, 0x0302u);
  EXPECT_EQ(rig.windows.Clipboard(), "晨帆");
}

TEST(BackgroundInput, PointerMovesOnlyOnRequest) {
  InputRig rig;
  rig.windows.SetCursorPosition({400, 300});
  platform::Point at;
  rig.input.CursorPosition(kGame, &at);
  EXPECT_EQ(at.x, 300);
  EXPECT_EQ(at.y, 250);
  rig.input.MoveTo(kGame, {9, 9});
  rig.input.CursorPosition(0, &at);
  EXPECT_EQ(at.x, 400) << "a move posted to a window leaves the real pointer";
  ASSERT_EQ(rig.Posted().size(), 1u);
  EXPECT_EQ(rig.Posted()[0].message, 0x0200u);
  rig.input.MoveTo(0, {10, 11});
  rig.input.CursorPosition(0, &at);
  EXPECT_EQ(at.x, 10);
  rig.input.MouseMove(kGame, {1, 1}, input::kLeftHeld | input::kMiddleHeld | input::kCtrl);
  EXPECT_EQ(rig.Posted().back().wparam, 0x0001u | 0x0010u | 0x0008u);
}

// The shared object is used by many threads at once: each thread's messages
// stay complete and in order.
class NoWaiting : public platform::TimeThreads {
 public:
  int64_t TickCount() override { return 0; }
  void Sleep(int64_t) override {}
  platform::LocalTime Now() override { return {}; }
  void StartThread(std::function<void()> routine) override { routine(); }
  void YieldAtIdlePriority() override {}
  void DispatchEvents() override {}
  void PumpingWait(int64_t) override {}
};

TEST(BackgroundInput, SafeFromManyThreadsAtOnce) {
  NoWaiting time;
  platform::memory::RecordingWindows windows;
  windows.AddWindow(kGame);
  input::BackgroundInput shared(windows, time);
  // Each thread clicks with its own modifier held and afterwards reads its own
  // key-state table (every thread has one).
  constexpr int kModifiers[] = {input::kShift, input::kCtrl, input::kAlt, input::kShift | input::kCtrl};
  std::vector<platform::KeyStateTable> after(4);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i) shared.LeftClick(kGame, {t, i}, kModifiers[t]);
      after[t] = windows.KeyState();
    });
  }
  for (auto& th : threads) th.join();
  auto m = windows.Posted();
  ASSERT_EQ(m.size(), 1600u);
  std::map<uint32_t, int> downs;
  for (const PostedMessage& p : m) {
    downs[L(p)] += p.message == 0x0201 ? 1 : -1;
    // The target sees exactly the poster's modifiers, never another thread's.
    const int t = static_cast<int>(L(p) & 0xFFFF);
    EXPECT_EQ(p.shift != 0, (kModifiers[t] & input::kShift) != 0) << t;
    EXPECT_EQ(p.ctrl != 0, (kModifiers[t] & input::kCtrl) != 0) << t;
    EXPECT_EQ(p.alt != 0, (kModifiers[t] & input::kAlt) != 0) << t;
  }
  for (auto [lparam, balance] : downs) EXPECT_EQ(balance, 0);
  for (int t = 0; t < 4; ++t) {
    for (int vk : {0x10, 0x11, 0x12}) EXPECT_EQ(after[t][vk], 0) << "thread " << t << " left key " << vk << " down";
  }
}

TEST(Gbk, RoundTripAndBadBytes) {
  EXPECT_EQ(platform::Utf8ToGbk("你好abc"), "\xC4\xE3\xBA\xC3" "abc");
  EXPECT_EQ(platform::GbkToUtf8("\xC4\xE3\xBA\xC3" "abc"), "你好abc");
  EXPECT_EQ(platform::Utf8ToGbk("a😀b"), "a?b");
  EXPECT_EQ(platform::GbkToUtf8("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
}

}  // namespace
