#include "ring/chore_kit.h"

#include <mutex>
#include <string>
#include <vector>

#include "panel/unit_values.h"
#include "ring/ring.h"

namespace tasks {

SearchRegion RegionOf(TaskContext& ctx, const Where& where) {
  SearchRegion r = where.base == Where::Screen ? ctx.game.ScreenRegion() : ctx.game.WindowRegion();
  r.x += where.dx;
  r.y += where.dy;
  r.width += where.dw;
  r.height += where.dh;
  return r;
}

std::optional<GamePoint> Find(TaskContext& ctx, const Target& target, const Where& where) {
  const SearchRegion region = RegionOf(ctx, where);
  switch (target.kind) {
    case Target::Picture: return ctx.game.FindPicture(target.name, region, where.order);
    case Target::Rendered: return ctx.game.FindText(target.name, target.colour, region, where.order);
    case Target::Label:
    case Target::GlyphPicture: break;
  }
  return ctx.game.FindLabel(target.name, target.colour, region, where.order);
}

bool ClickFound(TaskContext& ctx, const Target& target, GamePoint offset, const Where& where) {
  const std::optional<GamePoint> at = Find(ctx, target, where);
  if (at) ctx.game.LeftClick(Plus(*at, offset));
  return at.has_value();
}

bool DoubleClickFound(TaskContext& ctx, const Target& target, GamePoint offset, const Where& where) {
  const std::optional<GamePoint> at = Find(ctx, target, where);
  if (at) ctx.game.LeftDoubleClick(Plus(*at, offset));
  return at.has_value();
}

size_t ClickEachFound(TaskContext& ctx, std::span<const Target> targets, const Where& where) {
  size_t clicked = 0;
  for (const Target& t : targets) clicked += ClickFound(ctx, t, {}, where) ? 1 : 0;
  return clicked;
}

std::optional<FirstFound> FindFirst(TaskContext& ctx, std::span<const Target> targets,
                                    const Where& where) {
  for (size_t i = 0; i < targets.size(); ++i) {
    if (auto at = Find(ctx, targets[i], where)) return FirstFound{i, *at};
  }
  return std::nullopt;
}

std::optional<FirstFound> FindFirstInOneCapture(TaskContext& ctx, std::span<const Target> targets,
                                                const Where& where) {
  const SearchRegion within = RegionOf(ctx, where);
  std::vector<game::GlyphSearch> searches;
  for (const Target& t : targets) searches.push_back({t.name, t.colour, within, where.order});
  const Where whole{where.base};
  const std::optional<game::GlyphHit> hit = ctx.game.FindFirstGlyphInOneCapture(RegionOf(ctx, whole), searches);
  if (!hit) return std::nullopt;
  return FirstFound{hit->index, hit->at};
}

WindowSeen OpenWindow(TaskContext& ctx, const Target& open, const Target& way_in, const Where& where) {
  if (Find(ctx, open, where)) return WindowSeen::kOpen;
  return ClickFound(ctx, way_in, {}, where) ? WindowSeen::kOpening : WindowSeen::kNoWayIn;
}

GamePoint OffsetByRadio(TaskContext& ctx, std::span<const RadioOffset> choices) {
  for (const RadioOffset& c : choices) {
    if (ctx.panel.Checked(c.radio)) return c.offset;
  }
  return {};
}

GamePoint OffsetBySelection(TaskContext& ctx, const char* combo, std::span<const GamePoint> table) {
  return OffsetAt(table, ctx.panel.Selection(combo));
}

bool LimitReached(double done, std::string_view limit) {
  // Written as a difference with a small tolerance, as the panel's numbers are reals.
  return done - panel::TextToNumber(limit) >= -0.0000001;
}

bool Reached(Counter& count, int32_t limit) {
  if (count < limit) return false;
  count = 0;
  return true;
}

bool Counted(Counter& count, int32_t limit) {
  ++count;
  return Reached(count, limit);
}

bool Reached(Counter& count, std::string_view limit) {
  if (!LimitReached(count, limit)) return false;
  count = 0;
  return true;
}

void StartStep(TaskContext& ctx, StepRoutine step) {
  ctx.time.StartThread([ctx, step]() mutable { step(ctx); });
}

int32_t CountInto(TaskContext& ctx, Counter& counter, const char* shown_in) {
  const int32_t now = ++counter;
  ctx.panel.SetText(shown_in, std::to_string(now));
  return now;
}

// Well inside the shortest time from a driver's start to its first tick (1200 ms).
constexpr int kParkAgainMs = 500;

void PauseChain(TaskContext& ctx) {
  int32_t releases = 0;
  {
    std::lock_guard<std::mutex> hold(ctx.states.RingParkLock);
    releases = ctx.states.RingReleases;
    Ring(ctx).PauseChain();
  }
  ctx.time.StartThread([ctx, releases]() mutable {
    for (;;) {
      ctx.time.Sleep(kParkAgainMs);
      // The run flag is read first: on the real panel the read waits for the
      // UI thread, and a release may land meanwhile. The count is checked and
      // the park written under the lock the release takes, so the release wins.
      if (ctx.panel.Text(kRunButton) == kStopped) return;
      std::lock_guard<std::mutex> hold(ctx.states.RingParkLock);
      if (ctx.states.RingReleases != releases) return;
      Ring(ctx).PauseChain();
    }
  });
}

void ResumeChain(TaskContext& ctx) {
  std::lock_guard<std::mutex> hold(ctx.states.RingParkLock);
  ++ctx.states.RingReleases;
  Ring(ctx).ResumeChain();
}

}  // namespace tasks
