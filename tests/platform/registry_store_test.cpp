/*
 * Checks a registry hive in memory, as text and as a file on disk. The RegistryText and
 * RegistryHive tests build a RegHive with CreateKey and SetValue or pass it through FormatRegFile
 * and ParseRegFile, without touching the disk. The RegistryFile tests edit through a callback
 * given to UpdateRegistry and read back with LoadRegistry, whose result tells missing, clean,
 * damaged and unreadable files apart. Two rules run through them: damage costs only the entries
 * that cannot be read, and an edit that changes nothing leaves the file's bytes alone.
 */
#include "platform/registry_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/folders.h"
#include "support/user_dirs.h"

namespace tw {
namespace {

using test::ReadFileBytes;
using test::WriteFileBytes;

// Section headers must start with this root, in any letter case; the parser reports a section of
// another root as damage and does not store its values.
constexpr const char* kRoot = "HKEY_CURRENT_USER";

// Takes integers so that zero bytes count as data and values above 127 need no escapes; a plain
// string literal would end at its first zero.
std::string Bytes(std::initializer_list<int> list) {
  std::string out;
  for (int b : list) out.push_back(static_cast<char>(b));
  return out;
}

// Builds the hive for the round trip, with one value for each form the text can take. Each key is
// created before its values, because SetValue refuses a key that does not exist.
RegHive EveryKindOfValue() {
  RegHive hive;
  hive.CreateKey("");
  hive.SetValue("", "AtRoot", REG_SZ, RegTextBytes("top"));
  hive.CreateKey("Software\\Maker\\Settings");
  const std::string key = "Software\\Maker\\Settings";
  hive.SetValue(key, "", REG_SZ, RegTextBytes("default value"));
  hive.SetValue(key, "Plain", REG_SZ, RegTextBytes("/home/u/Videos"));
  hive.SetValue(key, "Quote\"And\\Slash", REG_SZ, RegTextBytes("a \"b\" c:\\d\\"));
  hive.SetValue(key, "Unicode", REG_SZ,
                RegTextBytes("Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\x8E\xAC"));
  hive.SetValue(key, "Empty", REG_SZ, RegTextBytes(""));
  // The parser refuses a quoted string that is broken by a line end, so a REG_SZ holding a newline
  // needs its own check that it comes back intact.
  hive.SetValue(key, "TwoLines", REG_SZ, RegTextBytes("one\ntwo"));
  // These bytes lack the closing zero pair. Quoted text could not show that, so the writer is
  // expected to fall back to hex(1):61,00,62,00.
  hive.SetValue(key, "NoTerminator", REG_SZ, Bytes({'a', 0, 'b', 0}));
  hive.SetValue(key, "Expand", REG_EXPAND_SZ, RegTextBytes("%HOME%/x"));
  // The same four bytes as a dword, low byte first (249 is f9,00,00,00), but typed as binary, so
  // they must be written as hex: and not as dword:.
  hive.SetValue(key, "HUE", REG_BINARY, RegDwordBytes(249));
  hive.SetValue(key, "NoBytes", REG_BINARY, "");
  // At three characters a byte, 100 bytes need about 300 characters, which forces the list to
  // wrap.
  hive.SetValue(key, "Long", REG_BINARY, std::string(100, '\x7f'));
  hive.SetValue(key, "Dword", REG_DWORD, RegDwordBytes(10));
  hive.SetValue(key, "MultiSz", 7, Bytes({'a', 0, 0, 0, 0, 0}));
  return hive;
}

TEST(RegistryText, EveryValueKindSurvivesARoundTrip) {
  const RegHive hive = EveryKindOfValue();
  const std::string text = FormatRegFile(hive, kRoot);
  RegHive back;
  EXPECT_TRUE(ParseRegFile(text, kRoot, back)) << text;
  EXPECT_EQ(back, hive) << text;

  // The newlines around each fragment make it match whole lines only. The section for
  // Software\Maker is followed by a blank line because that key exists only as a parent and holds
  // no values.
  for (const char* line :
       {"Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER]\n",
        "\n[HKEY_CURRENT_USER\\Software\\Maker]\n\n", "\n@=\"default value\"\n",
        "\n\"Quote\\\"And\\\\Slash\"=\"a \\\"b\\\" c:\\\\d\\\\\"\n", "\n\"Empty\"=\"\"\n",
        "\n\"NoTerminator\"=hex(1):61,00,62,00\n",
        "\n\"Expand\"=hex(2):25,00,48,00,4f,00,4d,00,45,00,25,00,2f,00,78,00,00,00\n",
        "\n\"HUE\"=hex:f9,00,00,00\n", "\n\"NoBytes\"=hex:\n", "\n\"Dword\"=dword:0000000a\n",
        "\n\"MultiSz\"=hex(7):61,00,00,00,00,00\n"}) {
    SCOPED_TRACE(line);
    EXPECT_NE(text.find(line), std::string::npos) << text;
  }
  // Long lists wrap the way exports do, and no line runs past the margin.
  EXPECT_NE(text.find(",\\\n  7f,"), std::string::npos);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // The difference leaves out the newline, so a line may hold up to 80 characters.
    EXPECT_LE(end - start, 80u);
    start = end + 1;
  }
}

TEST(RegistryText, ReadsFilesWrittenByOtherEditors) {
  // Each oddity here must still count as undamaged: a byte-order mark, CRLF line ends, a comment,
  // a root in lower case, blanks around the equals sign, an indented continuation, a one-digit
  // dword and a repeated name.
  const std::string text =
      "\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n\r\n"
      "; a comment\r\n"
      "[hkey_current_user\\Software\\Maker]\r\n"
      "\"Bin\" = hex:01,02,\\\r\n"
      "    03,04\r\n"
      "\"Word\"=dword:A\r\n"
      "\"Word\"=dword:0000000B\r\n";
  RegHive hive;
  EXPECT_TRUE(ParseRegFile(text, kRoot, hive));
  EXPECT_TRUE(hive.KeyExists("SOFTWARE"));
  EXPECT_TRUE(hive.KeyExists("software\\maker"));
  // Software\Make is only the beginning of an existing name; lookups ignore case but compare whole
  // levels.
  EXPECT_FALSE(hive.KeyExists("Software\\Make"));
  const RegValue* bin = hive.FindValue("SOFTWARE\\MAKER", "bin");
  ASSERT_NE(bin, nullptr);
  EXPECT_EQ(bin->type, REG_BINARY);
  EXPECT_EQ(bin->data, Bytes({1, 2, 3, 4}));
  const RegValue* word = hive.FindValue("Software\\Maker", "WORD");
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->data, RegDwordBytes(11));  // the later line wins
}

TEST(RegistryText, DamagedTextKeepsWhatCanBeRead) {
  const std::string good =
      "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\K]\n\"A\"=\"1\"\n";
  struct Row {
    const char* name;
    std::string text;
    std::vector<const char*> kept;  // values of key K that must still be read
  };
  // A missing final newline marks the last line as cut, so "B"=hex:f9,00 is dropped although it
  // looks complete. A dword of nine digits is dropped too, while the good line after it is kept.
  // Deletion marks are reported as damage and not carried out, so A survives
  // [-HKEY_CURRENT_USER\K].
  const std::vector<Row> rows = {
      {"empty", "", {}},
      {"only blank lines", "\n\n  \n", {}},
      {"garbage", std::string("\x01\xff[\x00zz=\"", 7) + "\n\x80\x81\n", {}},
      {"header cut short", "Windows Registry Ed", {}},
      {"last line cut short", good + "\"B\"=hex:f9,00", {"A"}},
      {"string cut short", good + "\"B\"=\"/home/u\n", {"A"}},
      {"continuation at the end", good + "\"B\"=hex:01,\\\n", {"A"}},
      {"wrong header", "REGEDIT4\n[HKEY_CURRENT_USER\\K]\n\"A\"=\"1\"\n", {"A"}},
      {"bad line among good ones", good + "\"B\"=dword:123456789\n\"C\"=\"3\"\n", {"A", "C"}},
      {"bad escape", good + "\"B\"=\"a\\nb\"\n\"C\"=hex:1g\n\"D\"=hex:,\n", {"A"}},
      {"deletion marks", good + "\"B\"=-\n[-HKEY_CURRENT_USER\\K]\n", {"A"}},
      {"value before any section", "Windows Registry Editor Version 5.00\n\"A\"=\"1\"\n", {}},
      {"section of another root", good + "[HKEY_USERS\\K]\n\"B\"=\"2\"\n", {"A"}},
      {"section with an empty level", good + "[HKEY_CURRENT_USER\\K\\\\X]\n\"B\"=\"2\"\n", {"A"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RegHive hive;
    // False means that something was lost or odd, not that the hive is empty; what could be read
    // is still in it.
    EXPECT_FALSE(ParseRegFile(row.text, kRoot, hive));
    // Counting over all keys catches a value stored under the wrong key, which the lookups in K
    // would miss.
    size_t values = 0;
    for (const RegKey& key : hive.keys) values += key.values.size();
    EXPECT_EQ(values, row.kept.size());
    for (const char* name : row.kept) EXPECT_NE(hive.FindValue("K", name), nullptr) << name;
  }
}

TEST(RegistryHive, KeyPathsAndNames) {
  struct Row {
    const char* path;
    bool valid;
  };
  // The empty path is the root itself and is valid; an empty level at the start, middle or end is
  // not.
  for (const Row& row : std::vector<Row>{{"", true},
                                         {"A", true},
                                         {"A\\B c\\D", true},
                                         {"\\A", false},
                                         {"A\\", false},
                                         {"A\\\\B", false},
                                         {"A\nB", false}}) {
    SCOPED_TRACE(row.path);
    EXPECT_EQ(IsValidKeyPath(row.path), row.valid);
  }
  EXPECT_TRUE(IsValidValueName("SavedDir"));
  EXPECT_FALSE(IsValidValueName("two\nlines"));

  RegHive hive;
  hive.CreateKey("A\\B\\C");
  ASSERT_EQ(hive.keys.size(), 3u);  // every level gets a section
  // SetValue does not create missing keys: A exists, A\X does not.
  EXPECT_FALSE(hive.SetValue("A\\X", "v", REG_SZ, RegTextBytes("x")));
  EXPECT_TRUE(hive.SetValue("a\\b", "v", REG_SZ, RegTextBytes("x")));
  // Names ignore case, so V replaces v together with its type, and the key still holds one value.
  EXPECT_TRUE(hive.SetValue("A\\B", "V", REG_DWORD, RegDwordBytes(1)));
  ASSERT_EQ(hive.FindKey("A\\B")->values.size(), 1u);
  EXPECT_EQ(hive.FindValue("A\\B", "v")->type, REG_DWORD);
}

// Every test here works in its own config folder.
class RegistryFile : public ::testing::Test {
 protected:
  std::string path() const { return RegistryFilePath(HKEY_CURRENT_USER); }
  // Returns what UpdateRegistry returns: 1 when the edit holds, even if nothing had to change, and
  // 0 when it was refused or the file could not be read.
  static int SetString(const std::string& key, const std::string& name, const std::string& text) {
    return UpdateRegistry(HKEY_CURRENT_USER, [&](RegHive& hive) {
      hive.CreateKey(key);
      return hive.SetValue(key, name, REG_SZ, RegTextBytes(text));
    });
  }
  test::ScopedUserDirs m_dirs;
};

TEST_F(RegistryFile, LivesInTheConfigFolderOneFilePerRoot) {
  EXPECT_EQ(path(), m_dirs.configHome() + "/tarnwick/HKEY_CURRENT_USER.reg");
  EXPECT_EQ(RegistryFilePath(HKEY_USERS), m_dirs.configHome() + "/tarnwick/HKEY_USERS.reg");
  EXPECT_EQ(RegistryFilePath(static_cast<HKEY>(0x80000005u)), "");

  RegHive hive;
  // This has to run before the first write, which creates both the folder and the file.
  EXPECT_EQ(LoadRegistry(HKEY_CURRENT_USER, hive), RegLoad::kMissing);
  EXPECT_FALSE(DirectoryExists(ConfigFolder()));  // reading creates nothing

  ASSERT_EQ(SetString("K", "A", "1"), 1);
  struct stat st;
  ASSERT_EQ(::stat(path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(LoadRegistry(HKEY_CURRENT_USER, hive), RegLoad::kClean);
  EXPECT_NE(hive.FindValue("k", "a"), nullptr);
  EXPECT_FALSE(FileExists(path() + ".tmp"));
  EXPECT_EQ(LoadRegistry(HKEY_USERS, hive), RegLoad::kMissing);
}

TEST_F(RegistryFile, ADamagedFileStaysUntilAWriteChangesSomething) {
  const std::string damaged =
      "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\K]\n\"A\"=\"1\"\n"
      "\"Broken\"=hex:zz\n[HKEY_CURRENT_USER\\L]\n\"B\"=dword:00000002\n\"C\"=\"cut";
  ASSERT_EQ(SetString("K", "A", "0"), 1);  // makes the folder
  WriteFileBytes(path(), damaged);

  RegHive hive;
  EXPECT_EQ(LoadRegistry(HKEY_CURRENT_USER, hive), RegLoad::kDamaged);
  // Neither a refused edit nor one that changes nothing touches the file.
  EXPECT_EQ(UpdateRegistry(HKEY_CURRENT_USER, [](RegHive&) { return false; }), 0);
  // L is already in the file, so this edit succeeds with 1 without changing the hive.
  EXPECT_EQ(UpdateRegistry(HKEY_CURRENT_USER,
                           [](RegHive& h) {
                             h.CreateKey("L");
                             return true;
                           }),
            1);
  // The damaged text already holds "1" for A, so this is no change either; the "0" written earlier
  // is gone.
  EXPECT_EQ(SetString("K", "A", "1"), 1);
  EXPECT_EQ(ReadFileBytes(path()), damaged);

  // A real change rewrites the file whole and keeps every value that could be read.
  ASSERT_EQ(SetString("K", "New", "x"), 1);
  EXPECT_EQ(LoadRegistry(HKEY_CURRENT_USER, hive), RegLoad::kClean);
  EXPECT_NE(hive.FindValue("K", "A"), nullptr);
  EXPECT_NE(hive.FindValue("K", "New"), nullptr);
  ASSERT_NE(hive.FindValue("L", "B"), nullptr);
  EXPECT_EQ(hive.FindValue("L", "B")->data, RegDwordBytes(2));
  EXPECT_EQ(hive.FindValue("K", "Broken"), nullptr);
}

TEST_F(RegistryFile, AFileThatCannotBeReadIsNeverReplaced) {
  ASSERT_EQ(SetString("K", "A", "0"), 1);
  // The first write left a file at this path, and mkdir would fail while it is there.
  ASSERT_EQ(::unlink(path().c_str()), 0);
  ASSERT_EQ(::mkdir(path().c_str(), 0700), 0);  // reading a folder fails like a bad disk would
  RegHive hive;
  EXPECT_EQ(LoadRegistry(HKEY_CURRENT_USER, hive), RegLoad::kUnreadable);
  // Taking an unreadable file for a missing one would replace it with a hive holding only this
  // value.
  EXPECT_EQ(SetString("K", "A", "1"), 0);
  EXPECT_TRUE(DirectoryExists(path()));
}

// Both children add values to the same key, a0 to a59 and b0 to b59. If one saved a hive it had
// read before the other's write, the other's value would vanish and the final lookup would fail.
TEST_F(RegistryFile, TwoProcessesWritingAtOnceLoseNothing) {
  constexpr int kWrites = 60;
  pid_t children[2];
  for (int c = 0; c < 2; ++c) {
    children[c] = ::fork();
    ASSERT_GE(children[c], 0);
    // The child reports through its exit status, since gtest failures recorded in a forked copy
    // never reach the parent. _exit also keeps it from running on through the rest of the tests.
    if (children[c] == 0) {
      int failures = 0;
      for (int i = 0; i < kWrites; ++i)
        failures +=
            SetString("Shared", std::string(1, static_cast<char>('a' + c)) + std::to_string(i),
                      std::to_string(i)) != 1;
      ::_exit(failures == 0 ? 0 : 1);
    }
  }
  // Meanwhile every read sees one whole file or none.
  int exited = 0;
  while (exited < 2) {
    RegHive hive;
    RegLoad load = LoadRegistry(HKEY_CURRENT_USER, hive);
    // kMissing is allowed, because the first reads may come before either child has written.
    ASSERT_NE(load, RegLoad::kDamaged);
    ASSERT_NE(load, RegLoad::kUnreadable);
    for (pid_t& child : children) {
      int status = 0;
      if (child > 0 && ::waitpid(child, &status, WNOHANG) == child) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        // Zero marks a reaped child. The array is changed through the reference, so the next pass
        // skips it and exited counts it once.
        child = 0;
        ++exited;
      }
    }
  }
  RegHive hive;
  ASSERT_EQ(LoadRegistry(HKEY_CURRENT_USER, hive), RegLoad::kClean);
  for (char c : {'a', 'b'}) {
    for (int i = 0; i < kWrites; ++i) {
      const std::string name = std::string(1, c) + std::to_string(i);
      SCOPED_TRACE(name);
      const RegValue* value = hive.FindValue("Shared", name);
      ASSERT_NE(value, nullptr);
      EXPECT_EQ(value->data, RegTextBytes(std::to_string(i)));
    }
  }
}

}  // namespace
}  // namespace tw
