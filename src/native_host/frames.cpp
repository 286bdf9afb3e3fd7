/*
 * Carries length-prefixed messages over two pipe descriptors and hides partial reads and writes
 * from the caller. Reading takes the four length bytes, judges them, then fetches the body through
 * the same loop; writing sends length and body from one buffer until nothing is left.
 */
#include "native_host/frames.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace tw::host {
namespace {

// Bytes read until `size` or the end of the pipe.
size_t ReadFully(int fd, char* buffer, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, buffer + done, size - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  return done;
}

}  // namespace

FrameRead ReadFrame(int fd, std::string* message) {
  char length[sizeof(uint32_t)];
  const size_t got = ReadFully(fd, length, sizeof(length));
  // ReadFully reports only a count, so a read error before the first byte also counts as the end.
  if (got == 0) return FrameRead::kEnd;
  if (got < sizeof(length)) return FrameRead::kShort;
  uint32_t size = 0;
  std::memcpy(&size, length, sizeof(size));
  if (size == 0 || size > kMaxIncomingBytes) return FrameRead::kTooLong;
  message->assign(size, '\0');
  if (ReadFully(fd, message->data(), size) < size) return FrameRead::kShort;
  return FrameRead::kMessage;
}

bool WriteFrame(int fd, const std::string& message) {
  const auto size = static_cast<uint32_t>(message.size());
  std::string frame(sizeof(size), '\0');
  std::memcpy(frame.data(), &size, sizeof(size));
  frame += message;
  size_t done = 0;
  while (done < frame.size()) {
    const ssize_t n = ::write(fd, frame.data() + done, frame.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno != EINTR) {
      return false;
    }
  }
  return true;
}

}  // namespace tw::host
