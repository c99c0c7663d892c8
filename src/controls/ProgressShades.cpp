/*
 * Computes the gradient bar's shades and tube geometry without drawing anything. ShadesFor chains
 * three lighter and two darker steps of 51 from the base colour and adds a shadow midway between
 * the desktop's two shadow colours. TubeRuns resolves each stroke of kTube against the done part's
 * edges into one-pixel-thick rectangles, kept in table order so that later runs paint over earlier
 * ones.
 */
#include "controls/ProgressShades.h"

#include <algorithm>

namespace controls {
namespace {

// A channel that would pass 255 keeps its value: for the base (110, 153, 238), 238 stays 238 and
// the result is (161, 204, 238).
int LightenChannel(int value, int amount) { return value + amount <= 255 ? value + amount : value; }
int DarkenChannel(int value, int amount) { return value >= amount ? value - amount : value; }
// Integer division truncates toward zero, so odd gaps round toward from: from 128 to 0 gives 64,
// and from 0 to 3 gives 1.
int Halfway(int from, int to) { return (to - from) / 2 + from; }

// The tube's lines are written against the done part's edges.
enum class Edge { Left, Top, Right, Bottom };
// An edge plus a pixel offset, so one table fits a done part of any size: with right at 100, R(-2)
// is x 98.
struct Coord {
    Edge edge;
    int offset;
};
constexpr Coord L(int offset) { return {Edge::Left, offset}; }
constexpr Coord T(int offset) { return {Edge::Top, offset}; }
constexpr Coord R(int offset) { return {Edge::Right, offset}; }
constexpr Coord B(int offset) { return {Edge::Bottom, offset}; }

struct TubePoint {
    Coord x;
    Coord y;
};

// One point is a single pixel; more are a line through them.
struct TubeStroke {
    Shade shade;
    int count;
    TubePoint points[4];
};

// Every multi-point stroke joins points that share an x or a y, which AddLine relies on; R(0) and
// R(1) lie on and just past the exclusive right edge.
constexpr TubeStroke kTube[] = {
    {Shade::Light1, 2, {{L(2), B(-4)}, {R(-2), B(-4)}}},
    {Shade::Light1, 2, {{L(2), T(2)}, {R(-2), T(2)}}},
    {Shade::Light1, 1, {{L(1), B(-3)}}},
    {Shade::Light1, 1, {{L(1), T(1)}}},
    {Shade::Light2, 4, {{L(2), B(-5)}, {R(-3), B(-5)}, {R(-3), T(3)}, {L(1), T(3)}}},
    {Shade::Light2, 1, {{L(1), B(-4)}}},
    {Shade::Light2, 1, {{L(1), T(2)}}},
    {Shade::Base, 3, {{L(0), B(-1)}, {L(0), T(0)}, {L(2), T(0)}}},
    {Shade::Base, 1, {{L(1), B(-2)}}},
    {Shade::Base, 2, {{L(2), B(-3)}, {R(-2), B(-3)}}},
    {Shade::Base, 2, {{L(2), T(1)}, {R(-1), T(1)}}},
    {Shade::Dark1, 3, {{L(2), B(-2)}, {R(-2), B(-2)}, {R(-2), T(1)}}},
    {Shade::Dark1, 2, {{L(2), T(0)}, {R(0), T(0)}}},
    {Shade::Dark1, 1, {{L(1), B(-1)}}},
    {Shade::Dark2, 3, {{L(2), B(-1)}, {R(-1), B(-1)}, {R(-1), T(0)}}},
    {Shade::MiddleShadow, 2, {{R(0), T(0)}, {R(0), B(0)}}},
    {Shade::Shadow, 2, {{R(1), T(0)}, {R(1), B(0)}}},
};

struct Pixel {
    int x;
    int y;
};

// The pixels of a horizontal or vertical line from a up to, not including, b.
void AddLine(std::vector<ShadeRun>& runs, Shade shade, Pixel a, Pixel b) {
    // Forward spans are [from, to); backward ones flip to (to, from]: from 5 to 2 gives 3 to 6,
    // covering pixels 5, 4 and 3.
    const auto span = [](int from, int to) { return from < to ? std::pair{from, to} : std::pair{to + 1, from + 1}; };
    if (a.y == b.y) {
        // Two identical points make an empty line, and nothing is added.
        if (a.x == b.x) return;
        const auto [first, end] = span(a.x, b.x);
        runs.push_back({shade, first, a.y, end, a.y + 1});
    } else {
        const auto [first, end] = span(a.y, b.y);
        runs.push_back({shade, a.x, first, a.x + 1, end});
    }
}

}  // namespace

Rgb Lighten(Rgb c, int amount) {
    return {LightenChannel(c.red, amount), LightenChannel(c.green, amount), LightenChannel(c.blue, amount)};
}

Rgb Darken(Rgb c, int amount) {
    return {DarkenChannel(c.red, amount), DarkenChannel(c.green, amount), DarkenChannel(c.blue, amount)};
}

Rgb MiddleShadow(Rgb shadow, Rgb deepShadow) {
    return {Halfway(shadow.red, deepShadow.red), Halfway(shadow.green, deepShadow.green),
            Halfway(shadow.blue, deepShadow.blue)};
}

// MiddleShadow and any value outside the listed cases fall through to middleShadow.
Rgb ProgressShades::Of(Shade shade) const {
    switch (shade) {
        case Shade::Base: return base;
        case Shade::Light1: return light1;
        case Shade::Light2: return light2;
        case Shade::Light3: return light3;
        case Shade::Dark1: return dark1;
        case Shade::Dark2: return dark2;
        case Shade::Shadow: return shadow;
        case Shade::DeepShadow: return deepShadow;
        case Shade::MiddleShadow: break;
    }
    return middleShadow;
}

// Each step builds on the previous one, so clamped channels stall: the base gives light2 (212,
// 255, 238), light3 the same, dark1 (59, 102, 187) and dark2 (8, 51, 136).
ProgressShades ShadesFor(Rgb base, Rgb shadow, Rgb deepShadow) {
    ProgressShades shades;
    shades.base = base;
    shades.light1 = Lighten(base);
    shades.light2 = Lighten(shades.light1);
    shades.light3 = Lighten(shades.light2);
    shades.dark1 = Darken(base);
    shades.dark2 = Darken(shades.dark1);
    shades.shadow = shadow;
    shades.deepShadow = deepShadow;
    shades.middleShadow = MiddleShadow(shadow, deepShadow);
    return shades;
}

int DoneWidth(int lower, int upper, int position, int width) {
    if (upper <= lower) return 0;
    const long long span = static_cast<long long>(upper) - lower;
    // The 64-bit product avoids overflow. Position 50 in 0 to 200 on a 300-pixel bar gives 50 *
    // 300 / 200 = 75; a position below the range clamps to 0, one above it to the full width.
    const long long done = (static_cast<long long>(position) - lower) * width / span;
    return static_cast<int>(std::clamp<long long>(done, 0, width));
}

std::vector<ShadeRun> TubeRuns(int left, int top, int right, int bottom) {
    const auto resolve = [&](Coord c) {
        switch (c.edge) {
            case Edge::Left: return left + c.offset;
            case Edge::Top: return top + c.offset;
            case Edge::Right: return right + c.offset;
            case Edge::Bottom: break;
        }
        return bottom + c.offset;
    };
    const auto at = [&](const TubePoint& p) { return Pixel{resolve(p.x), resolve(p.y)}; };

    std::vector<ShadeRun> runs;
    for (const TubeStroke& stroke : kTube) {
        // A one-point stroke becomes a 1x1 run; longer strokes add one line per pair of
        // consecutive points.
        if (stroke.count == 1) {
            const Pixel p = at(stroke.points[0]);
            runs.push_back({stroke.shade, p.x, p.y, p.x + 1, p.y + 1});
            continue;
        }
        for (int i = 1; i < stroke.count; ++i) {
            AddLine(runs, stroke.shade, at(stroke.points[i - 1]), at(stroke.points[i]));
        }
    }
    return runs;
}

}  // namespace controls
