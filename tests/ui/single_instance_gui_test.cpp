// One Tarnwick per user: the command line's request, its trip over the socket, and real
// `tarnwick` processes meeting there (a first one, later ones handing over, one that crashed).

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>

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
  QObject::connect(&first, &SingleInstance::Received,
                   [&](const LaunchRequest& request) { received.push_back(request); });

  QLocalSocket sender;
  sender.connectToServer(path);
  ASSERT_TRUE(sender.waitForConnected(5000));
  sender.write("start\naddress https://example.org/");
  sender.flush();
  test::Settle();
  EXPECT_TRUE(received.empty()) << "the request is not complete yet";
  sender.write("end\nend\n");
  sender.flush();
  ASSERT_TRUE(WaitUntil([&] { return received.size() == 1; }));
  EXPECT_TRUE(received[0].start);
  EXPECT_EQ(received[0].addresses, QStringList{"https://example.org/end"});
  ASSERT_TRUE(
      WaitUntil([&] { return sender.bytesAvailable() > 0 || sender.waitForReadyRead(10); }));
  EXPECT_EQ(sender.readAll(), "ok\n");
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
    ASSERT_TRUE(WaitUntil(
        [this] {
          QLocalSocket probe;
          probe.connectToServer(Socket());
          return probe.waitForConnected(100);
        },
        60));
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
