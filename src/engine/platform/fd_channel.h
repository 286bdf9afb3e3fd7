#pragma once
// Messages between two processes of ours over a Unix socketpair that keeps each message whole
// (SOCK_SEQPACKET), with open descriptors passed along (SCM_RIGHTS). No name in the file system,
// no listening socket: only the process handed the other end can talk on it.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <string>
#include <vector>

namespace tw {

// A connected pair, both ends close-on-exec; false when the system refused.
bool MakeMessagePair(int ends[2]);

// Sends one message with `fds` (copies of them go along; the caller keeps its own). False when
// it could not be sent whole (the other end is gone, or the message is too large). Never
// raises SIGPIPE.
bool SendMessage(int channel, const std::string& bytes, const std::vector<int>& fds = {});

// Waits up to `timeoutMs` (-1: no limit) for one message of up to 64 KiB. 1 = `bytes` and `fds`
// (close-on-exec, the caller's to close) hold it; 0 = the other end is gone; -1 = time out,
// error, or a larger message (its descriptors closed).
int ReceiveMessage(int channel, int timeoutMs, std::string& bytes, std::vector<int>& fds);

}  // namespace tw
