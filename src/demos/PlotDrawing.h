#pragma once
// A drawing plotted as a demonstration is: it runs inside the handler that started it, nested in
// any movement already running, and the stop button ends it after the move in progress. Unlike a
// demonstration it can be paused between any two steps and resumed where it stopped.
#include <string_view>

#include "drawing/plan/Plan.h"

struct DemoState;
struct MachineCore;

// The pen raised, demoRunning set, then the plan's pen changes and moves at the chosen speed,
// each move's steps as PlotTo takes them, while demoRunning holds; the pen raised at the end
// wherever the carriage stopped. The plan is to start from where the carriage stands. While it
// runs it is d.plots' innermost plot, told of by name. At the bound of nested movements it
// returns at once, changing nothing.
//
// A pause asked for (TogglePause) is taken before the next step: the pen raised, the carriage
// left still, and the host waited on without using the processor; every handler runs nested in
// that wait, as in a step's. A resume goes back with the pen up to where the pause began when
// the carriage was moved, lowers the pen when it was down there, and goes on with the step it
// paused before, so the plot's own dots are those of a plot never paused. "stop" ends a paused
// plot at once, and so does a close of the window (the host's CloseRequested).
//
// A plan of several pens takes each pen's colour for the trace as its part begins, and puts the
// colour the carriage had back at the end. Between two parts the pen is raised where it is and
// the plot pauses as a pause asked for does (penChange set), for the user to change the pen;
// a resume goes on with the next part. With changePensWithoutStopping it goes straight on.
void PlotPlan(MachineCore& m, DemoState& d, const Plan& plan, std::string_view name = {});
