#pragma once
// The update code may end the whole program at once (a withdrawn version, a started setup).
// That end skips every exit step on purpose: the settings are not saved and running threads
// simply stop. Tests replace the end by a hook so they can watch it happen in-process.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

namespace tw {

using ProcessEndHook = void (*)(int exitCode);

// Without a hook: ends the process now with `exitCode` and does not return. With a hook: calls
// it and returns, so callers must treat the call as their last step.
void EndProcessNow(int exitCode);

// Installs `hook` (nullptr restores the real end) and returns the one it replaces.
ProcessEndHook SetProcessEndHook(ProcessEndHook hook);

}  // namespace tw
