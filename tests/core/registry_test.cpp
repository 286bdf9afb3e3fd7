/*
 * Checks CRegistry, which keeps registry-style keys and values in one text file per root, from
 * choosing a root and key to reading and writing typed values. The fixture reaches that file by
 * two side doors: it can replace the user root's text beneath an open CRegistry, and it can load a
 * stored value without going through CRegistry. Tests thus compare what the class returns with
 * what the file holds. An object's root and key carry over from call to call, so the order of
 * calls and table rows matters.
 */
#include "core/registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/folders.h"
#include "support/user_dirs.h"

namespace tw {
namespace {

using test::ReadFileBytes;
using test::WriteFileBytes;

class RegistryAccess : public ::testing::Test {
 protected:
  static std::string UserFile() { return RegistryFilePath(HKEY_CURRENT_USER); }
  // Replaces the whole file, so the Scratch key does not survive and body supplies every key
  // section itself. A CRegistry that is already open keeps its key name and meets the new text on
  // its next call.
  static void PutUserFile(const std::string& body) {
    CRegistry make;
    ASSERT_EQ(make.SetKey("Scratch", 1), 1);  // makes the folder
    WriteFileBytes(UserFile(), "Windows Registry Editor Version 5.00\n\n" + body);
  }
  // Loads the file afresh on each call, so it shows what was really saved. The value is returned
  // as a copy because the pointer leads into the local hive; a missing key or value gives a
  // default RegValue, whose type is REG_NONE.
  static RegValue StoredValue(const std::string& key, const std::string& name) {
    RegHive hive;
    LoadRegistry(HKEY_CURRENT_USER, hive);
    const RegValue* value = hive.FindValue(key, name);
    return value != nullptr ? *value : RegValue{};
  }
  // gtest builds a new fixture for each test, so these directories are set up before the body runs
  // and released after it.
  test::ScopedUserDirs m_dirs;
};

TEST_F(RegistryAccess, RootKeys) {
  CRegistry reg;
  EXPECT_EQ(reg.m_hRootKey, HKEY_CURRENT_USER);
  EXPECT_EQ(reg.m_bLazyWrite, 1);
  EXPECT_EQ(reg.m_strKey, "");
  struct Row {
    const char* name;
    HKEY root;
    int result;
    HKEY after;
  };
  // The rows share one object, so each starts from the root the last one left. A refused root
  // changes nothing: after HKEY_CLASSES_ROOT is turned down, HKEY_LOCAL_MACHINE is still set.
  for (const Row& row :
       std::vector<Row>{{"local machine", HKEY_LOCAL_MACHINE, 1, HKEY_LOCAL_MACHINE},
                        {"classes root refused", HKEY_CLASSES_ROOT, 0, HKEY_LOCAL_MACHINE},
                        {"users", HKEY_USERS, 1, HKEY_USERS},
                        {"current config refused", static_cast<HKEY>(0x80000005u), 0, HKEY_USERS},
                        {"current user", HKEY_CURRENT_USER, 1, HKEY_CURRENT_USER}}) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(reg.SetRootKey(row.root), row.result);
    EXPECT_EQ(reg.m_hRootKey, row.after);
  }
}

TEST_F(RegistryAccess, SetKeyOpensCreatesAndClears) {
  CRegistry reg;
  struct Row {
    const char* path;
    int create;
    int result;
    const char* key_after;
  };
  // Rows build on each other: the first open fails, the second creates the path, and later rows
  // find it. A failed call keeps the key set before it, as "Software\\Other" leaves "Software".
  // Lookup ignores case, while m_strKey keeps the caller's spelling; an empty path succeeds and
  // clears the key.
  for (const Row& row :
       std::vector<Row>{{"Software\\Maker\\Settings", 0, 0, ""},  // nothing there yet
                        {"Software\\Maker\\Settings", 1, 1, "Software\\Maker\\Settings"},
                        {"", 0, 1, ""},
                        {"SOFTWARE\\maker\\settings", 0, 1, "SOFTWARE\\maker\\settings"},
                        {"Software", 0, 1, "Software"},  // the levels above were created with it
                        {"Software\\Other", 0, 0, "Software"},
                        {"\\Leading", 1, 0, "Software"},
                        {"Two\\\\Slashes", 1, 0, "Software"},
                        {"", 1, 1, ""}}) {
    SCOPED_TRACE(std::string(row.path) + (row.create ? " create" : " open"));
    EXPECT_EQ(reg.SetKey(row.path, row.create), row.result);
    EXPECT_EQ(reg.m_strKey, row.key_after);
  }
  // Creating an existing key, also with the flush flag cleared, leaves it and its values be.
  ASSERT_EQ(reg.SetKey("Software\\Maker\\Settings", 0), 1);
  ASSERT_EQ(reg.WriteInt("V", 5), 1);
  reg.m_bLazyWrite = 0;
  EXPECT_EQ(reg.SetKey("Software\\Maker\\Settings", 1), 1);
  EXPECT_EQ(reg.ReadInt("V", 0), 5);
}

TEST_F(RegistryAccess, ReadsFollowTheValueType) {
  // The hex forms of text are UTF-16, low byte first: 25,00 is a percent sign and the closing
  // 00,00 the terminator. NoTerminator leaves that out, and InnerZero has one in the middle.
  PutUserFile(
      "[HKEY_CURRENT_USER\\K]\n"
      "\"Sz\"=\"text\"\n"
      "\"Short\"=\"a\"\n"
      "\"Expand\"=hex(2):25,00,48,00,4f,00,4d,00,45,00,25,00,2f,00,78,00,00,00\n"
      "\"NoTerminator\"=hex(1):61,00,62,00\n"
      "\"InnerZero\"=hex(1):61,00,00,00,62,00,00,00\n"
      "\"Dword\"=dword:0000000a\n"
      "\"Bin4\"=hex:f9,00,00,00\n"
      "\"Bin2\"=hex:34,12\n"
      "\"Negative\"=hex:fe,ff,ff,ff\n"
      "\"Bin8\"=hex:01,00,00,00,00,00,00,00\n"
      "\"Empty\"=hex:\n"
      "\"Multi\"=hex(7):61,00,00,00,00,00\n");
  CRegistry reg;
  ASSERT_EQ(reg.SetKey("K", 0), 1);
  struct Row {
    const char* name;
    const char* text;  // ReadString with "def"
    int32_t number;    // ReadInt with -7
  };
  // ReadInt goes by size, not type: up to four bytes are read low byte first and filled with
  // zeros, anything longer gives the default. "a" with its terminator is 61 00 00 00, hence 0x61;
  // 34,12 gives 0x1234; no bytes at all give 0, not -7. ReadString takes only the two string types
  // and stops at the first zero character.
  for (const Row& row : std::vector<Row>{{"Sz", "text", -7},  // ten bytes are too long for a number
                                         {"sZ", "text", -7},
                                         {"Short", "a", 0x61},
                                         {"Expand", "%HOME%/x", -7},  // literal, never expanded
                                         {"NoTerminator", "ab", 0x00620061},
                                         {"InnerZero", "a", -7},
                                         {"Dword", "def", 10},
                                         {"Bin4", "def", 249},
                                         {"Bin2", "def", 0x1234},
                                         {"Negative", "def", -2},
                                         {"Bin8", "def", -7},
                                         {"Empty", "def", 0},
                                         {"Multi", "def", -7},
                                         {"Missing", "def", -7}}) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(reg.ReadString(row.name, "def"), row.text);
    EXPECT_EQ(reg.ReadInt(row.name, -7), row.number);
    // Existence does not depend on readability: Bin8 and Multi yield both defaults above and still
    // count as present.
    EXPECT_EQ(reg.ValueExists(row.name), std::string(row.name) == "Missing" ? 0 : 1);
  }
}

TEST_F(RegistryAccess, WritesStoreTheirOwnTypes) {
  CRegistry reg;
  ASSERT_EQ(reg.SetKey("K", 1), 1);
  EXPECT_EQ(reg.WriteString("Dir", "/home/u/Vid\xC3\xA9os"), 1);
  EXPECT_EQ(reg.WriteInt("Num", -2), 1);
  const RegValue dir = StoredValue("K", "Dir");
  EXPECT_EQ(dir.type, REG_SZ);
  // The é is two bytes in the UTF-8 argument but one UTF-16 unit in the store, so the size is 30
  // bytes.
  EXPECT_EQ(dir.data.size(), (14u + 1) * 2);  // 14 characters and the terminator, two bytes each
  const RegValue num = StoredValue("K", "Num");
  EXPECT_EQ(num.type, REG_BINARY);
  EXPECT_EQ(num.data, std::string("\xfe\xff\xff\xff", 4));
  EXPECT_NE(ReadFileBytes(UserFile())
                .find("\"Dir\"=\"/home/u/Vid\xC3\xA9os\"\n\"Num\"=hex:fe,ff,ff,ff\n"),
            std::string::npos);

  // A number stored as REG_DWORD becomes REG_BINARY when written, under its old spelling.
  PutUserFile("[HKEY_CURRENT_USER\\K]\n\"Num\"=dword:00000001\n");
  // The key opened before the file was replaced still serves, since the new text has a K too.
  // Three spellings, Num, NUM and num, all reach the same value.
  EXPECT_EQ(reg.WriteInt("NUM", 3), 1);
  EXPECT_EQ(StoredValue("K", "Num").type, REG_BINARY);
  EXPECT_EQ(reg.ReadInt("num", 0), 3);
}

TEST_F(RegistryAccess, AKeyRemovedMeanwhileFailsQuietly) {
  CRegistry reg;
  ASSERT_EQ(reg.SetKey("K", 1), 1);
  ASSERT_EQ(reg.WriteString("S", "x"), 1);
  // The new text has no K, yet reg still names it. The S under Other must not be mistaken for the
  // one that went.
  PutUserFile("[HKEY_CURRENT_USER\\Other]\n\"S\"=\"y\"\n");  // another copy rewrote the file
  EXPECT_EQ(reg.ReadString("S", "def"), "def");
  EXPECT_EQ(reg.ValueExists("S"), 0);
  // Writing does not bring the key back; only SetKey with its create flag makes keys.
  EXPECT_EQ(reg.WriteString("S", "z"), 0);
  EXPECT_EQ(reg.WriteInt("N", 1), 0);
  EXPECT_EQ(StoredValue("K", "S").type, REG_NONE);
  EXPECT_EQ(reg.WriteString("bad\nname", "z"), 0);
}

TEST_F(RegistryAccess, EachRootHasItsOwnFile) {
  CRegistry machine;
  ASSERT_EQ(machine.SetRootKey(HKEY_LOCAL_MACHINE), 1);
  ASSERT_EQ(machine.SetKey("K", 1), 1);
  ASSERT_EQ(machine.WriteInt("N", 9), 1);
  CRegistry user;
  // The same key name exists under the other root only, so opening it here fails, and the failed
  // open leaves no user file behind, as checked below.
  EXPECT_EQ(user.SetKey("K", 0), 0);
  EXPECT_TRUE(FileExists(RegistryFilePath(HKEY_LOCAL_MACHINE)));
  EXPECT_FALSE(FileExists(UserFile()));
  // Values straight below the root need no SetKey.
  ASSERT_EQ(user.WriteString("Top", "t"), 1);
  EXPECT_EQ(user.ReadString("top", ""), "t");
  EXPECT_NE(ReadFileBytes(UserFile()).find("[HKEY_CURRENT_USER]\n\"Top\"=\"t\"\n"),
            std::string::npos);
}

}  // namespace
}  // namespace tw
