#pragma once

#include <functional>

namespace kuvaro {

// Runs the event loop until done() holds or timeoutMs have passed; returns
// whether done() holds.
bool processEventsUntil(const std::function<bool()>& done, int timeoutMs);

// Runs the event loop for ms milliseconds.
void processEventsFor(int ms);

}  // namespace kuvaro
