#pragma once

namespace engine {

// From now on a hangup, an interrupt or a termination asks the host to quit, however many of them come: none ends the
// process, which must first save. One that is ignored, as under nohup, stays ignored. Blocking reads that they
// interrupt fail, so that a host waiting for input hears them too. Nor does a write to a pipe whose reader is gone end
// it. Call it before SDL starts.
void QuitOnSignals();
// Whether one of them has come.
bool QuitSignalled();

}  // namespace engine
