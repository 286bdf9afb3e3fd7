// One Tarnwick per user: the command line's request, its trip over the socket, and real
// `tarnwick` processes meeting there (a first one, later ones handing over, one that crashed).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSocketNotifier>

#include "gui_test_support.h"
#include "linux/launch_request.h"
#include "linux/single_instance.h"
#include "support/temp_dir.h"
#include "support/user_dirs.h"

namespace tw {
namespace {

using test::WaitUntil;

TEST(LaunchRequest, CommandLineAndItsTripOverTheSocket) {
  struct Case {
    const char* name;
    QStringList arguments;
    LaunchRequest expected;
  };
  const Case cases[] = {
      {"nothing", {}, {}},
      {"one address",
       {"https://example.org/watch?v=a&b=c"},
       {{"https://example.org/watch?v=a&b=c"}, false}},
      {"--start after the addresses", {"u1", "u2", "--start"}, {{"u1", "u2"}, true}},
      {"unknown switches are ignored", {"--verbose", "u1"}, {{"u1"}, false}},
      {"an address that ends in end",
       {"https://example.org/end", "end"},
       {{"https://example.org/end", "end"}, false}},
      {"non-ASCII and spaces kept",
       {"https://example.org/wätch?q=a b"},
       {{"https://example.org/wätch?q=a b"}, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LaunchRequest parsed = ParseLaunchArguments(c.arguments);
    EXPECT_EQ(parsed.addresses, c.expected.addresses);
    EXPECT_EQ(parsed.start, c.expected.start);
    EXPECT_TRUE(DecodeLaunchRequest(EncodeLaunchRequest(parsed)) == parsed);
  }
  // A line break cannot smuggle a second address (or the start switch) in.
  const LaunchRequest sneaky{{"https://a/\nstart\naddress https://b/"}, false};
  const LaunchRequest decoded = DecodeLaunchRequest(EncodeLaunchRequest(sneaky));
  EXPECT_FALSE(decoded.start);
  ASSERT_EQ(decoded.addresses.size(), 1);
}

// --help and --version answer on standard output and end at once: no display is needed, no
// window opens and no running Tarnwick is asked. A start that tried either would fail here,
// where there is no display to open.
TEST(Launcher, HelpAndVersionPrintAndEndWithoutADisplay) {
  test::TempDir runtime;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    env.remove(QString::fromLatin1(name));
  }
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(runtime.path()));
  struct Case {
    QStringList arguments;
    const char* firstLine;
  };
  const Case cases[] = {
      {{"--help"}, "usage: tarnwick [--start] [URL...]"},
      {{"https://example.org/", "--start", "--help"}, "usage: tarnwick [--start] [URL...]"},
      {{"--version"}, "tarnwick "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TARNWICK_GUI_PATH), c.arguments);
    ASSERT_TRUE(process.waitForStarted(10000));
    if (!process.waitForFinished(60000)) {
      process.kill();
      process.waitForFinished();
      FAIL() << "did not end";
    }
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    EXPECT_TRUE(out.startsWith(QString::fromLatin1(c.firstLine))) << out.toStdString();
    if (c.arguments.contains(QStringLiteral("--help"))) {
      for (const char* line : {"--start", "--help", "--version"}) {
        EXPECT_TRUE(out.contains(QString::fromLatin1(line))) << line;
      }
    } else {
      // "tarnwick 1.2.3.4"
      EXPECT_EQ(out.count(QLatin1Char('.')), 3) << out.toStdString();
      EXPECT_TRUE(out.endsWith(QLatin1Char('\n')));
    }
  }
}

// A client of the socket that speaks through plain system calls, so the test decides exactly
// what it sends and sees when the server closes it.
class RawClient {
 public:
  explicit RawClient(const QString& path) {
    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", path.toLocal8Bit().constData());
    m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  }
  ~RawClient() { ::close(m_fd); }
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;
  bool connected() const { return m_connected; }
  int fd() const { return m_fd; }
  void Send(const std::string& bytes) {
    (void)::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  }
  // What the server sent so far, taken without waiting.
  std::string Take() {
    char bytes[64];
    const ssize_t n = ::recv(m_fd, bytes, sizeof(bytes), MSG_DONTWAIT);
    return n > 0 ? std::string(bytes, static_cast<size_t>(n)) : std::string();
  }
  // The server has closed its end (end of file or a reset), looked at without waiting.
  bool ClosedByServer() const {
    char byte;
    const ssize_t n = ::recv(m_fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
  }

 private:
  int m_fd = -1;
  bool m_connected = false;
};

// Keeps every request `instance` receives in `received`, until the connection returned is cut.
QMetaObject::Connection CollectRequests(SingleInstance& instance,
                                        std::vector<LaunchRequest>& received) {
  return QObject::connect(
      &instance, &SingleInstance::Received,
      [&received](const LaunchRequest& request) { received.push_back(request); });
}

// The listening side: a request in several pieces, and a socket file left by a crashed instance.
TEST(SingleInstance, TakesRequestsAndReplacesASocketLeftBehind) {
  test::TempDir runtime;
  const QString path = QString::fromStdString(runtime / "left-behind.socket");
  // What a crash leaves: a bound socket file that nobody listens on any more.
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", path.toLocal8Bit().constData());
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ::close(fd);
  ASSERT_TRUE(QFile::exists(path));

  SingleInstance first;
  ASSERT_TRUE(first.Listen(path));
  std::vector<LaunchRequest> received;
  CollectRequests(first, received);

  RawClient sender(path);
  ASSERT_TRUE(sender.connected());
  sender.Send("start\naddress https://example.org/");
  test::Settle();
  EXPECT_TRUE(received.empty()) << "the request is not complete yet";
  sender.Send("end\nend\n");
  ASSERT_TRUE(WaitUntil([&] { return received.size() == 1; }));
  EXPECT_TRUE(received[0].start);
  EXPECT_EQ(received[0].addresses, QStringList{"https://example.org/end"});
  std::string reply;
  ASSERT_TRUE(WaitUntil([&] {
    reply += sender.Take();
    return reply.find('\n') != std::string::npos;
  }));
  EXPECT_EQ(reply, "ok\n");
}

// A real hand-over from another thread while this one runs the server's event loop.
bool HandOverWhileServing(SingleInstance& instance, const QString& path) {
  std::vector<LaunchRequest> received;
  QMetaObject::Connection seen = CollectRequests(instance, received);
  std::atomic<bool> done{false};
  bool confirmed = false;
  std::thread sender([&] {
    confirmed = SingleInstance::HandOver(path, {{"https://example.org/w"}, false}, 10000);
    done = true;
  });
  WaitUntil([&] { return done.load(); }, 60);
  sender.join();
  QObject::disconnect(seen);
  return confirmed && received.size() == 1 &&
         received[0].addresses == QStringList{"https://example.org/w"};
}

// Other programs of the user's can connect: what they may hold is capped, and a real later start
// still gets through once they are dropped.
TEST(SingleInstance, HoldsOnlySoMuchForItsClients) {
  struct Row {
    const char* name;
    SingleInstance::Limits limits;
    int clients;
    std::string sends;  // each client's bytes, never a whole request
    int closedAtLeast;  // how many the server must close
    int closedAtMost;   // (the byte cap may close one more, depending on how the bytes arrive)
  };
  const std::string kilobytes48(48 * 1024, 'x');
  const Row rows[] = {
      {"more connections than allowed", {4, 2 << 20, 600000}, 20, "", 16, 16},
      {"clients that stay silent", {8, 2 << 20, 200}, 3, "", 3, 3},
      {"clients that stop half-way", {8, 2 << 20, 200}, 3, "address https://a/", 3, 3},
      {"unfinished requests over the byte cap",
       {8, 128 * 1024, 600000},
       4,
       "address https://a/" + kilobytes48,
       2,
       3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    test::TempDir runtime;
    const QString path = QString::fromStdString(runtime / "t.socket");
    SingleInstance instance;
    instance.SetLimits(r.limits);
    ASSERT_TRUE(instance.Listen(path));
    {
      std::vector<std::unique_ptr<RawClient>> clients;
      for (int i = 0; i < r.clients; ++i) {
        clients.push_back(std::make_unique<RawClient>(path));
        ASSERT_TRUE(clients.back()->connected());
        if (!r.sends.empty()) clients.back()->Send(r.sends);
      }
      auto closed = [&] {
        int count = 0;
        for (const auto& client : clients) count += client->ClosedByServer();
        return count;
      };
      EXPECT_TRUE(WaitUntil([&] { return closed() >= r.closedAtLeast; }, 60)) << closed();
      test::Settle();
      EXPECT_LE(closed(), r.closedAtMost);
    }
    ASSERT_TRUE(WaitUntil([&] { return instance.Clients() == 0; }));
    EXPECT_TRUE(HandOverWhileServing(instance, path));
  }
}

// Counts the wake-ups of an instance's listening socket: its notifier's activations. (Not an
// event filter: the activation event is a class of Qt's own whose type the undefined-behaviour
// checker cannot match to QEvent.)
class ListenerWakeUps : public QObject {
 public:
  explicit ListenerWakeUps(SingleInstance& instance) {
    for (QSocketNotifier* notifier : instance.findChildren<QSocketNotifier*>()) {
      int listening = 0;
      socklen_t size = sizeof(listening);
      if (::getsockopt(static_cast<int>(notifier->socket()), SOL_SOCKET, SO_ACCEPTCONN, &listening,
                       &size) == 0 &&
          listening != 0) {
        connect(notifier, &QSocketNotifier::activated, this, [this] { ++m_count; });
        ++m_watched;
      }
    }
  }
  int count() const { return m_count; }
  int watched() const { return m_watched; }

 private:
  int m_count = 0;
  int m_watched = 0;
};

// At the descriptor limit an accept fails and the connection stays queued, so the listening
// socket is reported again at once. The server leaves its queue alone for a while instead of
// spinning, keeps its socket file (else the next start would become a second instance) and
// takes the waiting connection once descriptors are free again.
TEST(SingleInstance, ListensAgainAfterAFailedAccept) {
  test::TempDir runtime;
  const QString path = QString::fromStdString(runtime / "t.socket");
  SingleInstance instance;
  ASSERT_TRUE(instance.Listen(path));
  std::vector<LaunchRequest> received;
  CollectRequests(instance, received);
  ListenerWakeUps wakeUps(instance);
  ASSERT_EQ(wakeUps.watched(), 1);
  const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(client, 0);
  // The lowest free descriptor number as the limit: the accept finds none left.
  const int lowestFree = ::fcntl(client, F_DUPFD_CLOEXEC, 0);
  ASSERT_GE(lowestFree, 0);
  ::close(lowestFree);
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
  rlimit low = before;
  low.rlim_cur = static_cast<rlim_t>(lowestFree);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", path.toLocal8Bit().constData());
  const bool connected =
      ::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  const std::string request = "address https://example.org/queued\nend\n";
  const bool sent =
      connected && ::send(client, request.data(), request.size(), 0) == ssize_t(request.size());
  const bool tried = WaitUntil([&] { return wakeUps.count() > 0; }, 30);
  // A server that kept its queue in the notifier's sight would wake on every one of these rounds.
  for (int round = 0; round < 100; ++round) QCoreApplication::processEvents();
  const int wokenWhileFull = wakeUps.count();
  const bool keptItsFile = QFile::exists(path);
  const int heldWhileFull = instance.Clients();
  ::setrlimit(RLIMIT_NOFILE, &before);
  ASSERT_TRUE(sent);
  ASSERT_TRUE(tried) << "the server never looked at its queue";
  EXPECT_LT(wokenWhileFull, 10);
  EXPECT_TRUE(keptItsFile);
  EXPECT_EQ(heldWhileFull, 0);
  EXPECT_TRUE(received.empty());

  // With descriptors free again the waiting request is taken and confirmed.
  EXPECT_TRUE(WaitUntil([&] { return received.size() == 1; }, 60));
  if (received.size() == 1) {
    EXPECT_EQ(received[0].addresses, QStringList{"https://example.org/queued"});
  }
  std::string reply;
  EXPECT_TRUE(WaitUntil([&] {
    char bytes[8];
    const ssize_t n = ::recv(client, bytes, sizeof(bytes), MSG_DONTWAIT);
    if (n > 0) reply.append(bytes, static_cast<size_t>(n));
    return n == 0 || reply.find('\n') != std::string::npos;
  }));
  EXPECT_EQ(reply, "ok\n");
  ::close(client);
  EXPECT_TRUE(HandOverWhileServing(instance, path));
}

// The socket file is the user's alone. A second listener on a live socket is refused and leaves
// it as it was; an instance that goes removes the file only while it is its own: should it have
// been taken away and a later start listen under the name now, that one's file stays.
TEST(SingleInstance, SocketFileIsTheUsersAloneAndOnlyItsOwnIsRemoved) {
  test::TempDir runtime;
  const QString path = QString::fromStdString(runtime / "t.socket");
  const std::string file = path.toStdString();
  auto first = std::make_unique<SingleInstance>();
  ASSERT_TRUE(first->Listen(path));
  struct stat made {};
  ASSERT_EQ(::lstat(file.c_str(), &made), 0);
  EXPECT_TRUE(S_ISSOCK(made.st_mode));
  EXPECT_EQ(made.st_mode & 07777, 0600u);

  SingleInstance rival;
  EXPECT_FALSE(rival.Listen(path));
  struct stat after {};
  ASSERT_EQ(::lstat(file.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, made.st_ino);
  EXPECT_TRUE(HandOverWhileServing(*first, path));
  // Nothing else is left in the folder (the name the socket was made under first).
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(runtime.path()),
                          std::filesystem::directory_iterator()),
            1);

  ASSERT_EQ(::unlink(file.c_str()), 0);
  auto later = std::make_unique<SingleInstance>();
  ASSERT_TRUE(later->Listen(path));
  first.reset();
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_TRUE(HandOverWhileServing(*later, path));
  later.reset();
  EXPECT_FALSE(QFile::exists(path)) << "its own file goes with it";
}

// Sockets this process holds now.
int OpenSockets() {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(entry.path(), error);
    if (!error && target.string().starts_with("socket:")) ++count;
  }
  return count;
}

// Every way a connection ends, on both sides, gives its descriptor back, and so do a listen and
// the hand-overs that fail.
TEST(SingleInstance, LeavesNoDescriptorBehind) {
  test::TempDir runtime;
  const QString path = QString::fromStdString(runtime / "t.socket");
  const int before = OpenSockets();
  {
    SingleInstance instance;
    instance.SetLimits({2, 2 << 20, 200});
    ASSERT_TRUE(instance.Listen(path));
    std::vector<LaunchRequest> received;
    CollectRequests(instance, received);
    {
      RawClient whole(path);
      RawClient halfThenGone(path);
      RawClient overTheLimit(path);
      whole.Send("address https://example.org/whole\nend\n");
      halfThenGone.Send("address https://exam");
      ASSERT_TRUE(WaitUntil([&] { return received.size() == 1; }));
      EXPECT_TRUE(WaitUntil([&] { return overTheLimit.ClosedByServer(); }));
    }
    {
      RawClient silent(path);
      EXPECT_TRUE(WaitUntil([&] { return silent.ClosedByServer(); }));
    }
    EXPECT_EQ(received.size(), 1u);
    // More than a request may hold, sent from a thread of its own: the server reads meanwhile.
    instance.SetLimits({2, 2 << 20, 600000});
    {
      RawClient tooLong(path);
      std::atomic<bool> stopped{false};
      std::thread sender([&] {
        const std::string piece(64 * 1024, 'x');
        tooLong.Send("address https://example.org/");
        for (int i = 0; i < 32; ++i) tooLong.Send(piece);
        stopped = true;
      });
      const bool ended = WaitUntil([&] { return stopped.load(); }, 60);
      const bool closed = tooLong.ClosedByServer();
      ::shutdown(tooLong.fd(), SHUT_RDWR);  // should the server have stopped reading
      sender.join();
      EXPECT_TRUE(ended);
      EXPECT_TRUE(closed);
    }
    EXPECT_TRUE(WaitUntil([&] { return instance.Clients() == 0; }));
    EXPECT_TRUE(HandOverWhileServing(instance, path));
    EXPECT_EQ(OpenSockets(), before + 1) << "only the listening socket is left";
  }
  EXPECT_EQ(OpenSockets(), before);
  EXPECT_FALSE(QFile::exists(path));

  // The sending side: no file, a file nobody listens on, one that listens and never answers,
  // a name too long for a socket.
  bool answered = true;
  EXPECT_FALSE(SingleInstance::HandOver(path, {}, 100, &answered));
  EXPECT_FALSE(answered);
  const int mute = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(mute, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", path.toLocal8Bit().constData());
  ASSERT_EQ(::bind(mute, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  EXPECT_FALSE(SingleInstance::HandOver(path, {}, 100, &answered));
  EXPECT_FALSE(answered);
  ASSERT_EQ(::listen(mute, 4), 0);
  EXPECT_FALSE(SingleInstance::HandOver(path, {{"https://example.org/"}, false}, 100, &answered));
  EXPECT_TRUE(answered);
  const QString tooLongName = QString::fromStdString(runtime / std::string(200, 'n'));
  EXPECT_FALSE(SingleInstance::HandOver(tooLongName, {}, 100, &answered));
  EXPECT_FALSE(answered);
  ::close(mute);
  EXPECT_EQ(OpenSockets(), before);
}

class RealProcesses : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::SendPublisherToClosedPort());
    m_env = QProcessEnvironment::systemEnvironment();
    m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(m_runtime.path()));
  }
  void TearDown() override {
    for (QProcess* p : {&m_first, &m_third}) {
      if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(10000);
      }
    }
  }

  QString Socket() const {
    return QString::fromStdString(m_runtime.path()) + QStringLiteral("/" TARNWICK_APP_ID ".socket");
  }
  void StartFirst(QProcess& process) {
    process.setProcessEnvironment(m_env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(TARNWICK_GUI_PATH), {});
    ASSERT_TRUE(process.waitForStarted(10000));
    // Listening once a connection is accepted.
    ASSERT_TRUE(WaitUntil([this] { return RawClient(Socket()).connected(); }, 60));
  }
  // A later start: returns its exit code, -1 when it did not end within a minute.
  int RunLater(const QStringList& args) {
    QProcess later;
    later.setProcessEnvironment(m_env);
    later.start(QStringLiteral(TARNWICK_GUI_PATH), args);
    if (!later.waitForStarted(10000) || !later.waitForFinished(60000)) {
      later.kill();
      later.waitForFinished();
      return -1;
    }
    return later.exitStatus() == QProcess::NormalExit ? later.exitCode() : -1;
  }

  test::TempDir m_runtime;
  QProcessEnvironment m_env;
  QProcess m_first;
  QProcess m_third;
};

TEST_F(RealProcesses, LaterStartsHandOverAndEndAndACrashedFirstIsReplaced) {
  StartFirst(m_first);
  EXPECT_EQ(RunLater({"https://example.org/watch?v=1"}), 0);
  EXPECT_EQ(RunLater({"https://example.org/a", "https://example.org/b"}), 0);
  EXPECT_EQ(m_first.state(), QProcess::Running) << "the first one goes on";

  // The first one dies without cleaning up; the next start takes its place.
  m_first.kill();
  ASSERT_TRUE(m_first.waitForFinished(10000));
  ASSERT_TRUE(QFile::exists(Socket()));
  StartFirst(m_third);
  EXPECT_EQ(RunLater({"https://example.org/watch?v=2"}), 0);
  EXPECT_EQ(m_third.state(), QProcess::Running);
}

}  // namespace
}  // namespace tw
