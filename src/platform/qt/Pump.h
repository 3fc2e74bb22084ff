#pragma once
// The event pump and the bookkeeping of running handlers.
#include <utility>

// Chooses the event dispatcher; call before the application object is made. Movements pump from
// inside handlers, so a pump nested in a handler must deliver the events that were already queued
// when that handler started (the release that ends a hold). Qt's GLib-based dispatcher leaves
// those queued until the outer handler returns; its plain Unix dispatcher delivers them.
void PrepareEventLoop();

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

// Runs handler(args...) inside a THandlerScope; nothing when no handler is set.
template <typename Handler, typename... Args>
void RunHandler(const Handler& handler, Args&&... args) {
  if (!handler) return;
  THandlerScope scope;
  handler(std::forward<Args>(args)...);
}
