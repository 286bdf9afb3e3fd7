// tarnwick-native-host as the browsers run it: a real process, its frames on a pipe, the window's
// socket a listener of the test's own (or a stand-in `tarnwick` on PATH that starts listening).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "platform/instance_wire.h"
#include "platform/job_cookies.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

// Runs the native messaging host as a child process, feeds it length-prefixed JSON on stdin, and
// checks its answers, its exit code and what it leaves on disk. Frame packs a message, Run carries
// the bytes in and collects both output pipes until they close, and Frames unpacks the answers.
// The window's side is played by WindowListener, or by a script on the child's PATH, and has to
// own m_socket before the host can hand anything over. The fixture gives the test process and the
// child the same runtime folder, so both arrive at the same paths. Run returns after the child has
// ended, so what the listener recorded can be compared then.
const char kChromiumOrigin[] = "chrome-extension://" TARNWICK_CHROMIUM_EXTENSION_ID "/";

// The length goes in front as four raw bytes in the machine's own byte order. "[]" becomes 02 00
// 00 00 and the two characters on a little-endian machine.
std::string Frame(const std::string& body) {
  const auto size = static_cast<uint32_t>(body.size());
  std::string frame(sizeof(size), '\0');
  std::memcpy(frame.data(), &size, sizeof(size));
  return frame + body;
}

// Parsing is told not to throw, so an answer that is not JSON still takes its place in the list as
// a discarded value and shifts no later one. A cut-off header or body at the end is dropped, which
// is why the tests compare the number of answers first.
std::vector<nlohmann::json> Frames(const std::string& bytes) {
  std::vector<nlohmann::json> frames;
  size_t at = 0;
  while (at + 4 <= bytes.size()) {
    uint32_t size = 0;
    std::memcpy(&size, bytes.data() + at, sizeof(size));
    at += 4;
    // The header promises more bytes than arrived, so there is no whole message left to parse.
    if (at + size > bytes.size()) break;
    frames.push_back(nlohmann::json::parse(bytes.substr(at, size), nullptr, false));
    at += size;
  }
  return frames;
}

struct HostRun {
  // The exit status, or 128 plus the signal number when a signal ended the host: 139 for signal
  // 11.
  int exitCode = -1;
  std::string out;
  std::string err;
};

// A user's session in a folder: its runtime folder (the window's socket, the cookies folder) and
// a PATH of its own, where a test may put a stand-in window.
class NativeHostTest : public ::testing::Test {
 protected:
  // The ignored SIGPIPE also passes to the child, since ignored signals stay ignored across exec.
  void SetUp() override {
    // A host that refuses a length ends before the test has written the rest to it.
    ::signal(SIGPIPE, SIG_IGN);
    m_runtime = m_dir / "run";
    m_bin = m_dir / "bin";
    std::filesystem::create_directories(m_runtime);
    std::filesystem::create_directories(m_bin);
    std::filesystem::permissions(m_runtime, std::filesystem::perms::owner_all);
    // The test process looks at the same folders as the host (JobCookiesFolder).
    ::setenv("XDG_RUNTIME_DIR", m_runtime.c_str(), 1);
    // Asked for after XDG_RUNTIME_DIR has been set, so a path built from that variable lies in
    // this test's folder and not in the real session's.
    m_socket = InstanceSocketPath(TARNWICK_APP_ID);
  }
  void TearDown() override { ::unsetenv("XDG_RUNTIME_DIR"); }

  // Spawns the host with its three standard streams on pipes. Input is written by a second thread
  // while this one reads: a pipe holds a limited amount, so with a 1 MB message one side could
  // otherwise wait for the other for ever.
  HostRun Run(const std::vector<std::string>& arguments, const std::string& input) {
    // The environment is built from nothing instead of inherited. PATH holds just the test's own
    // bin folder, so an installed tarnwick is not found there, and HOME sends whatever --install
    // writes into the temp folder.
    std::vector<std::string> env = {"XDG_RUNTIME_DIR=" + m_runtime, "PATH=" + m_bin,
                                    "HOME=" + m_dir.path()};
    // A sanitizer build of the host still needs its options, which the fresh environment would
    // lose.
    for (const char* keep : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS", "LSAN_OPTIONS"}) {
      if (const char* value = std::getenv(keep)) env.push_back(std::string(keep) + "=" + value);
    }
    // Close-on-exec keeps the parent's pipe ends out of the child. If the child inherited in[1],
    // its own stdin would never reach the end. The copies made by dup2 below do not carry the
    // flag, so 0, 1 and 2 stay open.
    int in[2], out[2], err[2];
    EXPECT_EQ(::pipe2(in, O_CLOEXEC), 0);
    EXPECT_EQ(::pipe2(out, O_CLOEXEC), 0);
    EXPECT_EQ(::pipe2(err, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    std::vector<std::string> args = {TARNWICK_NATIVE_HOST_PATH};
    args.insert(args.end(), arguments.begin(), arguments.end());
    // These arrays point into the strings of args and env, so both vectors have to be complete
    // before the pointers are taken and stay untouched until the spawn.
    std::vector<char*> argv, envp;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t child = 0;
    EXPECT_EQ(
        posix_spawn(&child, TARNWICK_NATIVE_HOST_PATH, &actions, nullptr, argv.data(), envp.data()),
        0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    // The host may answer and end before it has read everything (a refused length): the
    // writer then meets a closed pipe, which is no failure of the test.
    std::thread writer([fd = in[1], &input] {
      size_t done = 0;
      // A write to a pipe may take part of the data, so the loop goes on from what was accepted.
      // With SIGPIPE ignored, a host that has gone shows up as -1 here. Closing the descriptor
      // afterwards is what tells the host that its input has ended.
      while (done < input.size()) {
        const ssize_t n = ::write(fd, input.data() + done, input.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
      }
      ::close(fd);
    });
    HostRun run;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    int open = 2;
    // Both outputs are drained together, so a host filling one pipe cannot stall while the test
    // waits on the other. The end of a stream is seen because the parent closed its own copies of
    // the write ends after the spawn.
    while (open > 0 && ::poll(fds, 2, -1) > 0) {
      for (int i = 0; i < 2; ++i) {
        if (fds[i].fd < 0 || fds[i].revents == 0) continue;
        char chunk[4096];
        // Reading on any event, a hang-up included, collects data still in the pipe first; the
        // read that returns 0 then closes this side.
        const ssize_t n = ::read(fds[i].fd, chunk, sizeof(chunk));
        if (n > 0) {
          (i == 0 ? run.out : run.err).append(chunk, static_cast<size_t>(n));
        } else {
          ::close(fds[i].fd);
          // poll skips negative descriptors and reports no events for them, so the other stream
          // can go on alone.
          fds[i].fd = -1;
          --open;
        }
      }
    }
    // The writer holds a reference to input, so it has to end before this function returns.
    writer.join();
    int status = 0;
    ::waitpid(child, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
  }

  HostRun RunChromium(const std::string& input) { return Run({kChromiumOrigin}, input); }

  // A folder that was never made counts as empty, so an empty result means no cookies file is
  // left, whether or not one was written.
  std::vector<std::string> CookieFiles() const {
    std::vector<std::string> files;
    const std::string folder = m_runtime + "/tarnwick-cookies";
    if (!std::filesystem::exists(folder)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      files.push_back(entry.path().string());
    }
    return files;
  }

  test::TempDir m_dir;
  std::string m_runtime;
  std::string m_bin;
  std::string m_socket;
};

// The window's socket as the test holds it: takes one request, lets the test look at the world
// while the request waits (the cookies file exists then), and confirms it.
class WindowListener {
 public:
  // The socket is bound and listening before the constructor returns, so a host started on the
  // next line can connect even if the thread has not reached accept yet.
  WindowListener(const std::string& path, std::function<void(const InstanceRequest&)> look)
      : m_look(std::move(look)) {
    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The structure was zeroed and one byte is left out of the copy, so the path stays terminated.
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    EXPECT_EQ(::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    EXPECT_EQ(::listen(m_fd, 4), 0);
    // Started last, once the descriptor, the callback and the counter that Serve uses are all in
    // place.
    m_thread = std::thread([this] { Serve(); });
  }
  // The shutdown wakes the thread blocked in accept4, which then fails and ends Serve. Closing
  // waits until after the join, so the thread never works on a descriptor number that may have
  // been given out again.
  ~WindowListener() {
    ::shutdown(m_fd, SHUT_RDWR);
    m_thread.join();
    ::close(m_fd);
  }
  WindowListener(const WindowListener&) = delete;
  WindowListener& operator=(const WindowListener&) = delete;

  int Requests() const { return m_requests; }

 private:
  void Serve() {
    for (;;) {
      const int client = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) return;
      std::string text;
      char chunk[1024];
      // A request may arrive in pieces, and its last line, "end", marks it complete. If the host
      // hangs up early, what came so far is still decoded and passed on.
      while (text.find("end\n") == std::string::npos) {
        const ssize_t n = ::read(client, chunk, sizeof(chunk));
        if (n <= 0) break;
        text.append(chunk, static_cast<size_t>(n));
      }
      m_look(DecodeInstanceRequest(text));
      // Counted before the confirmation is sent. A host that has its confirmation and ends is
      // therefore already in the count when the test reads it after Run.
      ++m_requests;
      (void)::write(client, kInstanceConfirm.data(), kInstanceConfirm.size());
      ::close(client);
    }
  }

  int m_fd = -1;
  std::atomic<int> m_requests{0};
  std::function<void(const InstanceRequest&)> m_look;
  std::thread m_thread;
};

TEST_F(NativeHostTest, AnswersEveryFrameInTurnAndRefusesWhatIsNotARequest) {
  const struct {
    const char* message;
    const char* error;
  } kRows[] = {
      {"not json", "bad-json"},
      {"[1]", "not-an-object"},
      {R"({"url":5})", "no-url"},
      {R"({"cookies":[]})", "no-url"},
      {R"({"url":"ftp://host.test/a"})", "not-http"},
      {R"({"url":"mailto:someone@host.test"})", "not-http"},
      {R"({"url":"http:///path"})", "not-http"},
      {R"({"url":"http://host.test/a b"})", "bad-url"},
      {R"({"url":"http://host.test/a","title":"x"})", "unknown-field"},
      {R"({"url":"http://host.test/a","cookies":{}})", "bad-cookies"},
      {R"({"url":"http://host.test/a","cookies":[{"name":"a","value":"b"}]})", "bad-cookies"},
      {R"({"url":"http://host.test/a","cookies":[{"name":"a","value":"b\tc","domain":"host.test"}]})",
       "bad-cookies"},
      {R"({"url":"http://host.test/a","cookies":[{"name":"a","value":"b","domain":"host.test","secure":"yes"}]})",
       "bad-cookies"},
  };
  // All rows go to one process in a single stream, so a refused message must leave the host ready
  // for the next one, and answer i belongs to row i.
  std::string input;
  for (const auto& row : kRows) input += Frame(row.message);
  const HostRun run = RunChromium(input);
  EXPECT_EQ(run.exitCode, 0);  // the browser closed the pipe between messages
  const std::vector<nlohmann::json> answers = Frames(run.out);
  ASSERT_EQ(answers.size(), std::size(kRows));
  for (size_t i = 0; i < answers.size(); ++i) {
    SCOPED_TRACE(kRows[i].message);
    // The fallback is the opposite of what is expected, so an answer without an "ok" field fails
    // too.
    EXPECT_EQ(answers[i].value("ok", true), false);
    EXPECT_EQ(answers[i].value("error", ""), kRows[i].error);
  }
  EXPECT_TRUE(CookieFiles().empty());
}

TEST_F(NativeHostTest, ALengthItCannotTrustEndsTheConversation) {
  // Exactly 1 MB is read whole (and then refused for its address's size); one byte more is
  // refused on its length alone, before a byte of the body is read.
  const std::string head = R"({"url":"http://host.test/)";
  // The head is 25 bytes and the closing quote and brace are 2, so 1048576 - 27 = 1048549 letters
  // fill the message to exactly 1 MB.
  const std::string oneMegabyte = head + std::string(1024 * 1024 - head.size() - 2, 'a') + "\"}";
  ASSERT_EQ(oneMegabyte.size(), 1024u * 1024u);
  std::string tooLong(4, '\0');
  const uint32_t oneMore = 1024 * 1024 + 1;
  std::memcpy(tooLong.data(), &oneMore, sizeof(oneMore));
  // Input that ends between messages gives exit code 0; a refused length or a message cut short
  // gives 1. After a refused length nothing more is answered, so the last "[]" of the third row
  // has no error listed. The cut body announces 19 bytes, but substr leaves the 4 of the header
  // and 6 of the body. "\x05\x00" is given its size because the zero byte would otherwise end the
  // string.
  const struct {
    const char* name;
    std::string input;
    int exitCode;
    std::vector<std::string> errors;
  } kRows[] = {
      {"1 MB", Frame(oneMegabyte), 0, {"bad-url"}},
      {"1 MB + 1, body never sent", tooLong, 1, {"message-too-long"}},
      {"1 MB + 1 after a good length",
       Frame("[]") + Frame(oneMegabyte + " ") + Frame("[]"),
       1,
       {"not-an-object", "message-too-long"}},
      {"a zero length", std::string(4, '\0'), 1, {"message-too-long"}},
      {"half a length", std::string("\x05\x00", 2), 1, {}},
      {"a body shorter than its length", Frame("{\"url\":\"http://h/\"}").substr(0, 10), 1, {}},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    const HostRun run = RunChromium(row.input);
    EXPECT_EQ(run.exitCode, row.exitCode);
    const std::vector<nlohmann::json> answers = Frames(run.out);
    ASSERT_EQ(answers.size(), row.errors.size());
    for (size_t i = 0; i < answers.size(); ++i) {
      EXPECT_EQ(answers[i].value("error", ""), row.errors[i]);
    }
  }
}

TEST_F(NativeHostTest, OnlyTheExtensionsItsManifestsNameMayCallIt) {
  WindowListener window(m_socket, [](const InstanceRequest&) {});
  const std::string manifest = m_dir / "com.tarnwicksoft.tarnwick.json";
  // Chromium's caller is named by its origin in the first argument, Firefox's by its id after the
  // manifest's path. Taking 2 from sizeof drops the terminating zero and the slash, so that row
  // differs from the allowed origin by one character.
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    bool allowed;
  } kRows[] = {
      {"Chromium, its extension", {kChromiumOrigin}, true},
      {"Firefox, its extension", {manifest, TARNWICK_FIREFOX_EXTENSION_ID}, true},
      {"Chromium, another extension",
       {"chrome-extension://abcdefghijklmnopabcdefghijklmnop/"},
       false},
      {"Chromium, its id without the slash",
       {std::string(kChromiumOrigin, sizeof(kChromiumOrigin) - 2)},
       false},
      {"Firefox, another extension", {manifest, "other@example.test"}, false},
      {"Firefox's id where Chromium's origin goes", {TARNWICK_FIREFOX_EXTENSION_ID}, false},
      {"nobody named", {}, false},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    // One listener serves all rows, so each row looks at how far the count moved: by one for an
    // allowed caller, not at all for a refused one.
    const int before = window.Requests();
    const HostRun run = Run(row.arguments, Frame(R"({"url":"https://host.test/watch?v=1"})"));
    const std::vector<nlohmann::json> answers = Frames(run.out);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].value("ok", false), row.allowed);
    EXPECT_EQ(run.exitCode, row.allowed ? 0 : 1);
    if (!row.allowed) {
      EXPECT_EQ(answers[0].value("error", ""), "origin-not-allowed");
    }
    EXPECT_EQ(window.Requests() - before, row.allowed ? 1 : 0);
  }
}

TEST_F(NativeHostTest, HandsTheAddressToTheWindowAndAnswersWithTheJobsId) {
  // Declared before the listener, whose destructor joins its thread, so the callback cannot
  // outlive what it refers to.
  std::vector<InstanceRequest> seen;
  std::mutex lock;
  WindowListener window(m_socket, [&](const InstanceRequest& request) {
    const std::lock_guard<std::mutex> hold(lock);
    seen.push_back(request);
  });
  const HostRun run = RunChromium(Frame(R"({"url":"https://host.test/watch?v=1"})") +
                                  Frame(R"({"url":"http://127.0.0.1:8/a"})"));
  EXPECT_EQ(run.exitCode, 0);
  const std::vector<nlohmann::json> answers = Frames(run.out);
  ASSERT_EQ(answers.size(), 2u);
  for (const nlohmann::json& answer : answers) {
    EXPECT_TRUE(answer.value("ok", false));
    // A missing id falls back to an empty string and fails the length check.
    EXPECT_EQ(answer.value("job", "").size(), 32u);
  }
  EXPECT_NE(answers[0]["job"], answers[1]["job"]);
  const std::lock_guard<std::mutex> hold(lock);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], (InstanceRequest{{"https://host.test/watch?v=1"}, true, ""}));
  EXPECT_EQ(seen[1], (InstanceRequest{{"http://127.0.0.1:8/a"}, true, ""}));
  EXPECT_TRUE(CookieFiles().empty());
}

TEST_F(NativeHostTest, TheSitesCookiesGoToAPrivateFileOfTheJobsOwnAndNowhereElse) {
  // The first two cookies apply to video.example.test: one covers every subdomain of example.test,
  // the other names the host itself. The rest each miss in their own way: another site, a name
  // below the host, a parent's cookie that is host-only, and "ample.test", which matches the end
  // of "example.test" as text but not at a dot.
  const std::string message = R"({"url":"https://video.example.test/watch?v=1","cookies":[
    {"name":"site","value":"for-all-subdomains","domain":".example.test","path":"/","secure":true,"hostOnly":false,"expirationDate":1893456000.5},
    {"name":"host","value":"this host alone","domain":"video.example.test","path":"/watch","secure":false,"hostOnly":true},
    {"name":"other","value":"another-site","domain":".other.test","hostOnly":false},
    {"name":"deeper","value":"a-subdomain-of-the-host","domain":"cdn.video.example.test","hostOnly":true},
    {"name":"parent","value":"host-only-of-the-parent","domain":"example.test","hostOnly":true},
    {"name":"lookalike","value":"not-a-parent","domain":"ample.test","hostOnly":false}]})";
  std::mutex lock;  // what the listener's thread saw, read here after the host has ended
  std::string file;
  std::string content;
  mode_t mode = 0;
  WindowListener window(m_socket, [&](const InstanceRequest& request) {
    const std::lock_guard<std::mutex> hold(lock);
    file = request.cookiesFile;
    struct stat info {};
    // lstat does not follow a link, so mode stays 0 and the later check for 0600 fails unless the
    // path itself is a regular file.
    if (::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode)) mode = info.st_mode & 07777;
    content = test::ReadFileBytes(file);
  });
  const HostRun run = RunChromium(Frame(message));
  const std::vector<nlohmann::json> answers = Frames(run.out);
  ASSERT_EQ(answers.size(), 1u);
  ASSERT_TRUE(answers[0].value("ok", false)) << answers[0].dump();
  const std::string job = answers[0]["job"];
  // Declared after the listener, so the lock is let go before the listener's destructor waits for
  // its thread.
  const std::lock_guard<std::mutex> hold(lock);
  EXPECT_EQ(file, m_runtime + "/tarnwick-cookies/" + job + ".txt");
  EXPECT_TRUE(IsJobCookiesFile(file));
  EXPECT_EQ(mode, 0600u);
  // A cookie that is not host-only gets TRUE in the second column. The expiry 1893456000.5 loses
  // its fraction, and a cookie without one is written with 0.
  EXPECT_EQ(content,
            "# Netscape HTTP Cookie File\n"
            ".example.test\tTRUE\t/\tTRUE\t1893456000\tsite\tfor-all-subdomains\n"
            "video.example.test\tFALSE\t/watch\tFALSE\t0\thost\tthis host alone\n");
  struct stat folder {};
  ASSERT_EQ(::stat((m_runtime + "/tarnwick-cookies").c_str(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 0777, 0700u);
  // Neither the answer nor anything the host said carries a cookie.
  for (const char* value : {"for-all-subdomains", "this host alone", "another-site"}) {
    EXPECT_EQ(run.out.find(value), std::string::npos);
    EXPECT_EQ(run.err.find(value), std::string::npos);
  }
  // The window removes it once the job has ended; nothing else is removed that way.
  RemoveJobCookiesFile(m_dir / "run/tarnwick-cookies/../tarnwick-cookies/x.txt");
  // A file outside the cookies folder must survive the same call that removes the job's own file
  // below.
  const std::string other = m_dir / "keep.txt";
  test::WriteFileBytes(other, "x");
  EXPECT_FALSE(IsJobCookiesFile(other));
  RemoveJobCookiesFile(other);
  EXPECT_TRUE(std::filesystem::exists(other));
  RemoveJobCookiesFile(file);
  EXPECT_FALSE(std::filesystem::exists(file));
}

// Nothing listens on the socket and the bin folder on PATH is empty, so the host can neither reach
// a window nor start one. It has to report that and leave no cookies behind.
TEST_F(NativeHostTest, WithoutAWindowOrAProgramToStartItTheCookiesGoAtOnce) {
  const HostRun run = RunChromium(Frame(
      R"({"url":"https://host.test/a","cookies":[{"name":"n","value":"v","domain":"host.test"}]})"));
  const std::vector<nlohmann::json> answers = Frames(run.out);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].value("error", ""), "tarnwick-did-not-answer");
  EXPECT_TRUE(CookieFiles().empty());
}

TEST_F(NativeHostTest, StartsTheWindowWhenNoneListensAndHandsTheAddressToIt) {
  // A stand-in for the window: listens where the window would, takes one request, confirms it
  // and writes down what it got.
  const std::string got = m_dir / "got.txt";
  const std::string program = m_bin + "/tarnwick";
  // The script saves the request before it sends "ok", so got.txt is complete by the time the host
  // has its confirmation and ends. Its timeout stops it from waiting for ever if the host never
  // connects.
  test::WriteFileBytes(program,
                       "#!/usr/bin/env python3\n"
                       "import socket\n"
                       "s = socket.socket(socket.AF_UNIX)\n"
                       "s.bind('" +
                           m_socket +
                           "')\n"
                           "s.listen(1)\n"
                           "s.settimeout(120)\n"
                           "c, _ = s.accept()\n"
                           "text = b''\n"
                           "while b'end\\n' not in text:\n"
                           "    part = c.recv(1024)\n"
                           "    if not part: break\n"
                           "    text += part\n"
                           "open('" +
                           got +
                           "', 'wb').write(text)\n"
                           "c.sendall(b'ok\\n')\n");
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  // The stand-in's interpreter is found on the real PATH.
  const std::string python = "/usr/bin/python3";
  ASSERT_TRUE(std::filesystem::exists(python));
  // The script's first line looks python3 up on PATH, and the child's PATH holds nothing but this
  // folder.
  std::filesystem::create_symlink(python, m_bin + "/python3");
  const HostRun run = RunChromium(Frame(R"({"url":"https://host.test/started"})"));
  const std::vector<nlohmann::json> answers = Frames(run.out);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].value("ok", false)) << answers[0].dump();
  EXPECT_EQ(test::ReadFileBytes(got), "start\naddress https://host.test/started\nend\n");
}

TEST_F(NativeHostTest, InstallsItsManifestsForTheUsersBrowsers) {
  // HOME is the temp folder here, so the manifests land below it and the user's real browser
  // settings are not touched.
  const HostRun run = Run({"--install"}, "");
  EXPECT_EQ(run.exitCode, 0);
  const struct {
    const char* file;
    const char* key;
    const char* allowed;
  } kRows[] = {
      {".mozilla/native-messaging-hosts", "allowed_extensions", TARNWICK_FIREFOX_EXTENSION_ID},
      {".config/chromium/NativeMessagingHosts", "allowed_origins", kChromiumOrigin},
      {".config/google-chrome/NativeMessagingHosts", "allowed_origins", kChromiumOrigin},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.file);
    const std::string path = m_dir / (std::string(row.file) + "/com.tarnwicksoft.tarnwick.json");
    const nlohmann::json manifest =
        nlohmann::json::parse(test::ReadFileBytes(path), nullptr, false);
    // Text that did not parse, such as that of an empty file, gives a discarded value, which is no
    // object; the test stops here before looking up fields.
    ASSERT_TRUE(manifest.is_object());
    EXPECT_EQ(manifest.value("name", ""), "com.tarnwicksoft.tarnwick");
    EXPECT_EQ(manifest.value("type", ""), "stdio");
    EXPECT_EQ(manifest.value("path", ""),
              std::filesystem::canonical(TARNWICK_NATIVE_HOST_PATH).string());
    // Compared as a whole array, so a second allowed caller in the manifest would fail as well.
    EXPECT_EQ(manifest[row.key], nlohmann::json::array({row.allowed}));
    EXPECT_NE(run.out.find(path), std::string::npos);
  }
}

}  // namespace
}  // namespace tw
