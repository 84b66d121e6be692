/*
 * Each update runs the tasks that wait in the queue.
 */
#include "services/MainThreadDispatcher.h"

namespace rw {

void MainThreadDispatcher::Update() { queue->Drain(); }

}  // namespace rw
