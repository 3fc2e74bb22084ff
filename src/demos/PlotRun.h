#pragma once
// A drawing being plotted, as the window follows and steers it: how far it has come in its plan,
// and a pause asked for. Each plot keeps its own while it runs; one started inside another's wait
// (a step's or a pause's) is the innermost until it ends, and the window shows and steers that.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "drawing/plan/Plan.h"
#include "drawing/plan/PlanCursor.h"  // PlanPlace

// A plot that steps tells of its progress at most this often, in the tick count's milliseconds:
// a window caption is no readout to set on every step.
inline constexpr std::uint32_t kProgressIntervalMs = 250;

struct PlotRun {
  const Plan* plan = nullptr;
  std::string name;          // the drawing's, as the caption shows it
  std::uint64_t serial = 0;  // tells one plot from the next
  StepPoint start{};         // where the carriage stood as it began: the plan's start
  PlanProgress progress{};
  PlanPlace place{};  // where it stands in its plan
  // At full speed, the steps a second measured over the last frames; 0 while paced.
  double stepsPerSecond = 0;
  bool pauseWanted = false;  // the window's choice: pause before the next step, or resume
  bool paused = false;       // waiting in the pause
  std::size_t penPart = 0;   // of a plan of several pens: the part being plotted
  bool penChange = false;    // paused for the change to that part's pen
  PlotRun* outer = nullptr;  // the plot this one runs inside, if any
};

struct PlotState {
  PlotRun* innermost = nullptr;
  std::uint64_t plotsBegun = 0;
  // Told when the innermost plot changes (one begins or ends), pauses or resumes, and while one
  // steps at most every kProgressIntervalMs; the window shows the progress. None: nothing is told.
  std::function<void()> onProgress;
  std::uint32_t lastToldMs = 0;  // tick count of the last telling
  // The window's "Plot at full speed": the plots step with no wait, shown once a frame
  // (mechanics/FullSpeed.h), from their next step on; cleared, they are paced again at once.
  bool fullSpeed = false;
  // "Change pens without stopping": a plot of several pens goes straight on at a change of pen
  // instead of pausing for it.
  bool changePensWithoutStopping = false;
};

// The window's "Pause the plot" and "Resume the plot": turns the innermost plot's pause on or off
// and tells of it. Nothing when no plot runs.
void TogglePause(PlotState& s);

// Paused for a change of pen: " · paused for pen 2 of 3 (red): Resume goes on with it", to
// follow the progress said without " · paused"; else nothing.
std::string PenChangeText(const PlotRun& run);
