#pragma once
// File permissions mean nothing to root. A test about them runs its check in a child process
// that, when this one is root, first becomes the user and group nobody (65534).
#include <functional>
#include <string>

// What check returned in the child, or why the child could not run it.
std::string RunUnprivileged(const std::function<std::string()>& check);
