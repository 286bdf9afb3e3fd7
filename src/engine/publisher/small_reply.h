#pragma once
// Reading the publisher's one-line answers (version checks, tool-archive queries, signatures):
// a reply of at most 1,024 bytes with no byte 0xFF, fetched fresh past any cache. Anything longer
// or holding 0xFF is not the service speaking, so it is refused rather than cut.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <string>

namespace tw {

inline constexpr size_t kSmallReplyLimit = 1024;

// 1 read (possibly empty); 0 the reply broke the limits above; -1 nothing could be read (no
// connection, or an HTTP error status).
int ReadSmallReplyStatus(const std::string& url, std::string& reply);

// True when ReadSmallReplyStatus read the reply.
bool ReadSmallReply(const std::string& url, std::string& reply);

}  // namespace tw
