#pragma once
// The browsers' native messaging frames: a 32-bit length in this machine's byte order, then that
// many bytes of UTF-8 JSON. The browser sends at most 1 MB a message; a longer length is refused
// before a byte of it is read, so a broken or hostile sender cannot make the host hold more.

#include <cstddef>
#include <string>

namespace tw::host {

inline constexpr size_t kMaxIncomingBytes = 1024 * 1024;

enum class FrameRead {
  kMessage,  // `message` holds one whole message
  kEnd,      // the browser closed the pipe between messages
  kShort,    // the pipe ended inside a length or a message
  kTooLong,  // the length is over kMaxIncomingBytes (or zero)
};

FrameRead ReadFrame(int fd, std::string* message);
// False when the pipe is gone.
bool WriteFrame(int fd, const std::string& message);

}  // namespace tw::host
