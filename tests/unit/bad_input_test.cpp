// What the program makes of a player's bad input: every edit box read as a
// number given letters, a sign, a number past any integer, nothing,
// full-width digits; the game address with blanks, without a scheme, a file:
// and a javascript: address; chat texts of 500 characters and with characters
// GBK cannot hold. Nothing may crash or hang, and a number is what
// TextToNumber reads: the leading ASCII number, 0 when there is none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "chat_rig.h"
#include "composed_game.h"
#include "host/browser_logic.h"
#include "panel/unit_values.h"
#include "platform/gbk.h"
#include "platform/memory/memory_profile.h"
#include "rig.h"
#include "shell/settings_file.h"
#include "shell/web_links.h"
#include "chores/arena.h"
#include "chores/boss_event.h"
#include "chores/enhancement.h"
#include "chores/gold_mine.h"
#include "chores/timed_events.h"
#include "chores/banquet.h"

namespace {

using scenes::ComposedGame;
using Rig = testing_rig::RigOf<ComposedGame>;
using tasks::ChoreStates;

// What players type where a number belongs, and the number each reads as.
struct BadNumber {
  const char* text;
  double reads;
};
const BadNumber kBadNumbers[] = {
    {"abc", 0}, {"-5", -5}, {"99999999999999999999", 1e20}, {"", 0},
    {"１２", 0},  // full-width digits are not ASCII digits
    {"3abc", 3}, {" 7", 7}, {"2.5", 2.5},
};

TEST(BadInput, TextToNumberReadsTheLeadingAsciiNumber) {
  for (const BadNumber& b : kBadNumbers) EXPECT_DOUBLE_EQ(panel::TextToNumber(b.text), b.reads) << b.text;
  EXPECT_EQ(panel::TruncateToInt(1e20), INT32_MAX);
  EXPECT_EQ(panel::TruncateToInt(-1e20), INT32_MIN);
}

// The least whole number not below `v`, within [low, high].
double CeilWithin(double v, double low, double high) { return std::clamp(std::ceil(v), low, high); }

// The clock moved on to hh:mm:00, into the next day if need be.
void ClockTo(Rig& rig, int hour, int minute) {
  const platform::LocalTime now = rig.time.Now();
  const int64_t day = 24 * 3600;
  const int64_t seconds = ((hour * 3600 + minute * 60) - (now.hour * 3600 + now.minute * 60 + now.second) + day) % day;
  rig.time.RunFor(seconds * 1000);
}

// The chore a number field steers, run with `text` in the field; what came of it.
using Probe = std::function<double(const std::string& text)>;

// Arena entries in six laps with the run limit (选择框17) on.
double ArenaEntries(const std::string& text) {
  Rig rig(std::vector<std::string>{"main", "arena"});
  rig.panel.SetChecked("选择框17", true);
  rig.panel.SetText("编辑框18", text);
  auto ctx = rig.Context();
  for (int lap = 0; lap < 6; ++lap) {
    rig.game.Show("main");
    rig.game.SetCounter("arena_entries", 0);
    rig.states.Of<tasks::Arena>().state = 1;
    tasks::ArenaFindArena(ctx);
  }
  return rig.states.Of<tasks::Arena>().entries;
}

// Enhancements of row `row` until the row ends (the game cools down after five).
Probe Enhancements(int row, const char* box) {
  static constexpr tasks::StateField kRowStates[] = {tasks::StateIn<&tasks::Enhancement::row1_state>, tasks::StateIn<&tasks::Enhancement::row2_state>,
                                                     tasks::StateIn<&tasks::Enhancement::row3_state>, tasks::StateIn<&tasks::Enhancement::row4_state>};
  return [row, box](const std::string& text) {
    Rig rig(std::vector<std::string>{"main", "enhancement"});
    rig.panel.SetText(box, text);
    rig.game.Show("enhance");
    const tasks::StateField state = kRowStates[row - 1];
    state(rig.states) = 4;
    auto ctx = rig.Context(state, row);
    for (int step = 0; step < 20 && state(rig.states) == 4; ++step) tasks::Enhance(ctx);
    EXPECT_NE(state(rig.states), 4) << "the row ends";
    return double(rig.game.Counter("enhance_count"));
  };
}

// Inspirations of the boss event, at most twelve ticks.
double Inspirations(const std::string& text) {
  Rig rig(std::vector<std::string>{"main", "events"});
  rig.game.Show("boss");
  rig.panel.SetText("编辑框13", text);
  rig.states.Of<tasks::BossEvent>().state = 4;
  auto ctx = rig.Context(tasks::StateIn<&tasks::BossEvent::state>);
  for (int tick = 0; tick < 12 && rig.states.Of<tasks::BossEvent>().state == 4; ++tick) tasks::EventInspire(ctx);
  return rig.game.Counter("inspirations");
}

// Direct revives (选择框11 on) in six falls.
double DirectRevives(const std::string& text) {
  Rig rig(std::vector<std::string>{"main", "events"});
  rig.panel.SetChecked("选择框11", true);
  rig.panel.SetText("编辑框14", text);
  auto ctx = rig.Context(tasks::StateIn<&tasks::BossEvent::state>);
  for (int fall = 0; fall < 6; ++fall) {
    rig.game.Show("boss");
    rig.game.SetCounter("revive_wait", 2);
    rig.states.Of<tasks::BossEvent>().state = 5;
    tasks::EventBattle(ctx);
  }
  return rig.states.Of<tasks::BossEvent>().manual_revives;
}

// Starts of the event whose `box` holds `text` at 07:03 and at 00:00 (its
// other box showing the clock's own hour or minute).
struct EventBoxes {
  const char* wanted;
  const char* hour;
  const char* minute;
};
constexpr int kClocks[][2] = {{7, 3}, {0, 0}};
Probe EventStarts(EventBoxes event, bool hour_box) {
  return [event, hour_box](const std::string& text) {
    double starts = 0;
    for (const auto& [hour, minute] : kClocks) {
      Rig rig(std::vector<std::string>{"main", "events", "banquet"});
      ClockTo(rig, hour, minute);
      rig.panel.SetChecked(event.wanted, true);
      rig.panel.SetText(event.hour, hour_box ? text : std::to_string(hour));
      rig.panel.SetText(event.minute, hour_box ? std::to_string(minute) : text);
      tasks::CheckEventTimes(rig.Context());
      starts += rig.states.Of<tasks::BossEvent>().state == 1 || rig.states.Of<tasks::Banquet>().state == 1;
    }
    return starts;
  };
}
// The same for the alarm clocks of the game browser (host::AlarmRings).
Probe AlarmRingings(bool hour_box) {
  return [hour_box](const std::string& text) {
    double rings = 0;
    for (const auto& [hour, minute] : kClocks)
      rings += host::AlarmRings({true, hour_box ? text : std::to_string(hour), hour_box ? std::to_string(minute) : text},
                                {2026, 12, 13, hour, minute, 30});
    return rings;
  };
}
double StartsAtTheClocks(double v, int at_seven_three) { return (std::fabs(v - at_seven_three) < 1e-7) + (v == 0); }

struct NumberField {
  const char* unit;
  const char* read_by;
  Probe probe;
  std::function<double(double)> rule;  // what the reader makes of the number
};

TEST(BadInput, EveryNumberFieldReadsTheNumberTextToNumberGives) {
  const EventBoxes boss1{"选择框7", "编辑框11", "编辑框12"}, boss2{"选择框8", "编辑框16", "编辑框15"},
      banquet{"选择框16", "编辑框9", "编辑框17"};
  auto hour = [](double v) { return StartsAtTheClocks(v, 7); };
  auto minute = [](double v) { return StartsAtTheClocks(v, 3); };
  const NumberField fields[] = {
      {"编辑框18", "arena run limit", ArenaEntries, [](double v) { return CeilWithin(v, 1, 6); }},
      {"编辑框10", "enhancement row 1", Enhancements(1, "编辑框10"), [](double v) { return CeilWithin(v, 0, 5); }},
      {"编辑框6", "enhancement row 2", Enhancements(2, "编辑框6"), [](double v) { return CeilWithin(v, 0, 5); }},
      {"编辑框7", "enhancement row 3", Enhancements(3, "编辑框7"), [](double v) { return CeilWithin(v, 0, 5); }},
      {"编辑框8", "enhancement row 4", Enhancements(4, "编辑框8"), [](double v) { return CeilWithin(v, 0, 5); }},
      {"编辑框13", "boss inspirations", Inspirations, [](double v) { return CeilWithin(v, 0, 12); }},
      {"编辑框14", "direct revives", DirectRevives, [](double v) { return v < 0 ? 0 : std::min(6.0, std::floor(v) + 1); }},
      {"编辑框11", "BOSS1 hour", EventStarts(boss1, true), hour},
      {"编辑框12", "BOSS1 minute", EventStarts(boss1, false), minute},
      {"编辑框16", "BOSS2 hour", EventStarts(boss2, true), hour},
      {"编辑框15", "BOSS2 minute", EventStarts(boss2, false), minute},
      {"编辑框9", "banquet hour", EventStarts(banquet, true), hour},
      {"编辑框17", "banquet minute", EventStarts(banquet, false), minute},
      {"browser 编辑框2/4", "alarm hour", AlarmRingings(true), hour},
      {"browser 编辑框3/5", "alarm minute", AlarmRingings(false), minute},
  };
  for (const NumberField& f : fields) {
    for (const BadNumber& b : kBadNumbers) {
      EXPECT_EQ(f.probe(b.text), f.rule(panel::TextToNumber(b.text)))
          << f.unit << " (" << f.read_by << ") holding \"" << b.text << "\"";
    }
  }
}

using testing_rig::ChatRig;

TEST(BadInput, TheChatIntervalIsTheTextWithThreeZerosAppended) {
  // "000" goes after the text, so only a text ending in its number gives
  // seconds: "3abc" is 3 ms and "2.5" 2 ms; negatives stop the timer.
  const std::pair<const char*, int> cases[] = {
      {"abc", 0}, {"-5", 0}, {"99999999999999999999", INT32_MAX}, {"", 0},
      {"１２", 0}, {"3abc", 3}, {" 7", 7000}, {"2.5", 2}};
  for (const auto& [text, interval] : cases) {
    ChatRig rig;
    rig.panel.SetText("编辑框4", text);
    rig.panel.Click("按钮6");
    EXPECT_EQ(rig.panel.TimerInterval("时钟2"), interval) << text;
  }
  // A timer of a few milliseconds sends at every tick, and the threads stay
  // few: a send takes a few milliseconds of key waits, so at most a couple overlap.
  ChatRig rig;
  rig.panel.SetText("编辑框1", std::string(500, 'x'));
  rig.panel.SetText("编辑框4", "3abc");
  rig.panel.Click("按钮6");
  rig.time.RunFor(3000);
  rig.panel.Click("按钮6");
  EXPECT_GE(rig.Sends().size(), 990u) << "one send a tick";
  EXPECT_LE(rig.time.PeakLiveThreads(), 10);
}

// Texts that are long or partly beyond GBK.
const char* const kOddTexts[] = {"组队刷副本🙂来人", "🙂🚢⚓", "Ünïcødé ½ €"};

std::string Repeat(const std::string& unit, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += unit;
  return out;
}

TEST(BadInput, ChatTextsAreTypedInGbkWithWhatItCannotHoldAsQuestionMarks) {
  std::vector<std::string> texts(std::begin(kOddTexts), std::end(kOddTexts));
  texts.push_back(Repeat("海", 500));
  texts.push_back(Repeat("a", 500));
  for (const std::string& text : texts) {
    ChatRig rig;
    rig.panel.SetText("编辑框1", text);
    rig.panel.SetText("编辑框4", "1");
    rig.panel.Click("按钮6");
    rig.time.RunFor(1500);
    rig.panel.Click("按钮6");
    const std::vector<std::string> sends = rig.Sends();
    ASSERT_EQ(sends.size(), 1u) << text;
    EXPECT_EQ(sends[0], platform::Utf8ToGbk(text));
    EXPECT_EQ(rig.chat.ChatRepeatState, 2) << "on to the next text";
  }
  EXPECT_EQ(platform::Utf8ToGbk("🙂🚢⚓"), "???");
  EXPECT_EQ(platform::Utf8ToGbk("组队🙂"), platform::Utf8ToGbk("组队") + "?");
}

TEST(BadInput, TheRenewAreasAreTypedAsTheyAre) {
  std::vector<std::string> texts;
  for (const BadNumber& b : kBadNumbers) texts.push_back(b.text);
  texts.insert(texts.end(), std::begin(kOddTexts), std::end(kOddTexts));
  for (const std::string& text : texts) {
    Rig rig(std::vector<std::string>{"main", "gold_mine"});
    rig.game.Show("mine_map");
    rig.panel.SetChecked("选择框20", true);
    rig.panel.SetText("编辑框19", text);
    rig.states.Of<tasks::GoldMine>().renew_state = 2;
    auto ctx = rig.Context(tasks::StateIn<&tasks::GoldMine::renew_state>);
    tasks::GoldRenewGoToAreaAt(ctx, tasks::GoldRenewStep::kGoToArea1);
    // The typed bytes, from the keys and characters the game received.
    std::string typed;
    for (const std::string& line : rig.game.Log()) {
      if (line.size() == 5 && line.rfind("key ", 0) == 0) typed += line[4];
      if (line.rfind("char ", 0) == 0) typed += static_cast<char>(std::stoi(line.substr(5)));
    }
    EXPECT_EQ(typed, platform::Utf8ToGbk(text)) << text;
    EXPECT_EQ(rig.states.Of<tasks::GoldMine>().renew_state, 3) << text;
  }
}

TEST(BadInput, OddTextsAndAddressesSurviveTheSettingsFile) {
  struct Case {
    const char* unit;
    std::string typed;
    std::string loaded;  // the profile functions trim blanks; GBK holds no emoji
    bool web_address;    // whether a link to it may be opened
  };
  const Case cases[] = {
      {"编辑框5", "  http://game.example/s1  ", "http://game.example/s1", false},
      {"编辑框5", "game.example/s1", "game.example/s1", false},
      {"编辑框5", "file:///etc/passwd", "file:///etc/passwd", false},
      {"编辑框5", "javascript:alert(document.cookie)", "javascript:alert(document.cookie)", false},
      {"编辑框5", "http://game.example/登录?区=7", "http://game.example/登录?区=7", true},
      {"编辑框1", "组队刷副本🙂来人", "组队刷副本?来人", false},
      {"编辑框2", Repeat("海", 500), Repeat("海", 500), false},
      {"编辑框4", "１２", "１２", false},
      {"编辑框14", "99999999999999999999", "99999999999999999999", false},
  };
  for (const Case& c : cases) {
    panel::MemoryPanel saved, loaded;
    platform::memory::MemoryProfile profile;
    shell::SettingsFile save(saved, profile, "/game/Tefira_rxhzw.ini"), load(loaded, profile, "/game/Tefira_rxhzw.ini");
    saved.SetText(c.unit, c.typed);
    const bool address = std::string(c.unit) == "编辑框5";
    if (address) {
      save.SaveAddress();
      load.LoadAddress();
    } else {
      save.SaveSettings();
      load.LoadSettings();
    }
    EXPECT_EQ(loaded.Text(c.unit), c.loaded) << c.unit << " " << c.typed;
    EXPECT_EQ(shell::IsWebAddress(c.typed), c.web_address) << c.typed;
  }
}

}  // namespace
