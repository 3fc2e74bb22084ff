#pragma once
// The event pump and the bookkeeping of running handlers.

// Runs the handler of every pending window event to its end (handlers may pump again, as deep
// as movements nest) and returns when none is left.
void ProcessMessages();

// Marks a handler as running. A close request met while any handler runs is deferred: the window
// stays on screen and closes when the outermost scope ends.
class THandlerScope {
public:
  THandlerScope();
  ~THandlerScope();
  THandlerScope(const THandlerScope&) = delete;
  THandlerScope& operator=(const THandlerScope&) = delete;
  static int Depth();
};
