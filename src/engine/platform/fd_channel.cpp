/*
 * Carries whole messages, with open descriptors alongside, between two processes over a
 * socketpair. Sender and receiver size their control buffers from the same kMaxFds, so a
 * descriptor list that SendMessage accepts fits what ReceiveMessage offers. The text is measured
 * against kMaxMessage on receipt alone. No state is kept between calls, and the caller owns both
 * ends of the pair.
 */
#include "platform/fd_channel.h"

#include <errno.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace tw {
namespace {

// Larger than any answer a helper of ours gives; what it is asked may be larger.
constexpr size_t kMaxMessage = size_t{64} << 10;
// More descriptors than any message carries.
constexpr size_t kMaxFds = 8;

void CloseAll(const std::vector<int>& fds) {
  for (int fd : fds) ::close(fd);
}

}  // namespace

bool MakeMessagePair(int ends[2]) {
  return ::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) == 0;
}

bool SendMessage(int channel, const std::string& bytes, const std::vector<int>& fds) {
  // `control` has room for kMaxFds descriptors; a longer list would make the memcpy below run past
  // it.
  if (fds.size() > kMaxFds) return false;
  iovec part{const_cast<char*>(bytes.data()), bytes.size()};
  msghdr message{};
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * kMaxFds)];
  if (!fds.empty()) {
    message.msg_control = control;
    message.msg_controllen = CMSG_SPACE(sizeof(int) * fds.size());
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof(int) * fds.size());
    std::memcpy(CMSG_DATA(header), fds.data(), sizeof(int) * fds.size());
  }
  for (;;) {
    const ssize_t sent = ::sendmsg(channel, &message, MSG_NOSIGNAL);
    if (sent >= 0) return static_cast<size_t>(sent) == bytes.size();
    if (errno != EINTR) return false;
  }
}

int ReceiveMessage(int channel, int timeoutMs, std::string& bytes, std::vector<int>& fds) {
  bytes.clear();
  fds.clear();
  pollfd wait{channel, POLLIN, 0};
  for (;;) {
    const int ready = ::poll(&wait, 1, timeoutMs);
    if (ready > 0) break;
    // An interrupted wait starts again with the full timeoutMs.
    if (ready == 0 || errno != EINTR) return -1;
  }
  std::string buffer(kMaxMessage, '\0');
  iovec part{buffer.data(), buffer.size()};
  msghdr message{};
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * kMaxFds)];
  message.msg_control = control;
  message.msg_controllen = sizeof(control);
  ssize_t got;
  do {
    got = ::recvmsg(channel, &message, MSG_CMSG_CLOEXEC);
  } while (got < 0 && errno == EINTR);
  // A reset means the peer closed, perhaps with messages of ours unread, so it counts as gone.
  if (got < 0) return errno == ECONNRESET ? 0 : -1;
  for (cmsghdr* header = CMSG_FIRSTHDR(&message); header != nullptr;
       header = CMSG_NXTHDR(&message, header)) {
    if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS) continue;
    // cmsg_len counts its header too: with a 16-byte header, 24 bytes hold (24 - 16) / 4 = 2
    // descriptors.
    const size_t count = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
    for (size_t i = 0; i < count; ++i) {
      int fd;
      std::memcpy(&fd, CMSG_DATA(header) + i * sizeof(int), sizeof(int));
      fds.push_back(fd);
    }
  }
  // An empty message with nothing along is the other end's close.
  if (got == 0 && fds.empty()) return 0;
  // The descriptors were collected first because the kernel has already opened them here; dropping
  // a cut message without closing them would leak them.
  if ((message.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) != 0) {
    CloseAll(fds);
    fds.clear();
    return -1;
  }
  bytes.assign(buffer.data(), static_cast<size_t>(got));
  return 1;
}

}  // namespace tw
