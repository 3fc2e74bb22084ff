#pragma once
// The tables of the reader tests: contents, the strokes or refusals they must give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/Drawing.h"
#include "drawing/plan/Plan.h"
#include "drawing/support/StrokeLists.h"
#include "drawing/support/TableSeeds.h"

// The fitted strokes of content, or the error's message as the only "stroke" name in a failure.
inline Result<Drawing> Parse(std::string_view content, DrawingFormat format, const std::string& name = "t") {
  KeepAsSeed(content, format);
  return ParseDrawing(name, content, format);
}

// A file's content that the reader refuses, and the one message it must give.
struct Refusal {
  std::string text;
  std::string message;
};

inline void ExpectRefused(const std::vector<Refusal>& cases, DrawingFormat format, const std::string& name) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Result<Drawing> r = Parse(c.text, format, name);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.reason(), c.message);
  }
}

// The steps the plan of strokes draws with the pen down, from the origin in file order.
inline std::uint64_t PenDownSteps(const Strokes& strokes) {
  return PlanDrawing(strokes, {0, 0}, false).stats.penDownSteps;
}

// A file's content that the reader accepts, the strokes it must give and, when not negative, the
// pen-down steps of their plan.
struct Reading {
  std::string text;
  StrokeList strokes;
  const char* why;
  std::int64_t penDownSteps = -1;
};

inline void ExpectStrokes(const std::vector<Reading>& cases, DrawingFormat format) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Result<Drawing> r = Parse(c.text, format);
    ASSERT_TRUE(r.ok()) << r.reason();
    EXPECT_EQ(ListOf(r->strokes), c.strokes);
    if (c.penDownSteps >= 0) {
      EXPECT_EQ(PenDownSteps(r->strokes), std::uint64_t(c.penDownSteps));
    }
  }
}

// A file's content that the reader accepts, the box its strokes fill, their count, their first
// and last points and the pen-down steps of their plan: for curves, whose points are too many to
// list.
struct Shape {
  std::string text;
  std::size_t strokes;
  StepPoint min, max, first, last;
  std::uint64_t penDownSteps;
  const char* why;
};

inline void ExpectShapes(const std::vector<Shape>& cases, DrawingFormat format) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Result<Drawing> r = Parse(c.text, format);
    ASSERT_TRUE(r.ok()) << r.reason();
    const std::vector<StepPoint>& points = r->strokes.points;
    ASSERT_FALSE(points.empty());
    StepPoint lo = points[0], hi = points[0];
    for (const StepPoint& p : points) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    EXPECT_EQ(r->strokes.Count(), c.strokes);
    EXPECT_EQ(lo, c.min);
    EXPECT_EQ(hi, c.max);
    EXPECT_EQ(points.front(), c.first);
    EXPECT_EQ(points.back(), c.last);
    EXPECT_EQ(PenDownSteps(r->strokes), c.penDownSteps);
  }
}

// A file's content that the reader accepts, and every warning it must give, in order.
struct Warned {
  std::string text;
  std::vector<std::string> warnings;
  const char* why;
};

inline void ExpectWarnings(const std::vector<Warned>& cases, DrawingFormat format) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Result<Drawing> r = Parse(c.text, format);
    ASSERT_TRUE(r.ok()) << r.reason();
    EXPECT_EQ(r->warnings, c.warnings);
  }
}

// A file's content that the reader accepts past what it tolerates: the strokes it must give and
// every warning, in order.
struct Tolerated {
  std::string text;
  StrokeList strokes;
  std::vector<std::string> warnings;
  const char* why;
};

inline void ExpectTolerated(const std::vector<Tolerated>& cases, DrawingFormat format) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Result<Drawing> r = Parse(c.text, format);
    ASSERT_TRUE(r.ok()) << r.reason();
    EXPECT_EQ(ListOf(r->strokes), c.strokes);
    EXPECT_EQ(r->warnings, c.warnings);
  }
}
