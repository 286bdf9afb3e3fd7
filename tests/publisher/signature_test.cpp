/*
 * Checks minisign verification with keys made in the test and, where it is installed, with
 * signatures from the minisign program. The first test signs with MinisignSigner and then spoils
 * one part at a time, such as the content, key, comment or length. Each row goes through
 * VerifyMinisignText with the signature as text and VerifyMinisign with it as a file, and both
 * must give the same answer.
 */
#include "publisher/signature.h"

#include <gtest/gtest.h>

#include "platform/process.h"
#include "support/minisign_signer.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

TEST(VerifyMinisign, AcceptsOnlyTheRightFileKeyAndComment) {
  test::TempDir dir;
  test::MinisignSigner signer;
  test::MinisignSigner stranger;
  const std::string content = "the tool archive\n";
  const std::string file = dir / "file";
  test::WriteFileBytes(file, content);
  const std::string good = signer.Sign(content);

  std::string commentChanged = good;
  // The replacement has the same length and keeps the line well formed, so only the signature over
  // the trusted comment can reveal the change.
  commentChanged.replace(commentChanged.find("timestamp:0"), 11, "timestamp:1");
  std::string algorithmSwapped = signer.Sign(content, false);  // "Ed" signature relabelled "ED"
  // The offset skips the newline and the R. In base64 "Ed" begins with RW and "ED" with RU, so
  // this one letter changes the algorithm mark and nothing else.
  algorithmSwapped[algorithmSwapped.find("\nRW") + 2] = 'U';

  struct Row {
    const char* name;
    std::string signature;
    std::string key;
    std::string path;
    bool ok;
  };
  const Row rows[] = {
      {"prehashed", good, signer.PublicKeyBase64(), file, true},
      {"legacy", signer.Sign(content, false), signer.PublicKeyBase64(), file, true},
      {"crlf line ends",
       [&] {
         std::string s = good;
         size_t at = 0;
         while ((at = s.find('\n', at)) != std::string::npos) {
           s.insert(at, "\r");
           // Steps over the inserted CR and the newline; otherwise the same newline would be found
           // again without end.
           at += 2;
         }
         return s;
       }(),
       signer.PublicKeyBase64(), file, true},
      {"other content", signer.Sign(content + "x"), signer.PublicKeyBase64(), file, false},
      {"other key", stranger.Sign(content), signer.PublicKeyBase64(), file, false},
      {"trusted comment changed", commentChanged, signer.PublicKeyBase64(), file, false},
      {"algorithm relabelled", algorithmSwapped, signer.PublicKeyBase64(), file, false},
      {"cut short", good.substr(0, good.size() / 2), signer.PublicKeyBase64(), file, false},
      {"empty", "", signer.PublicKeyBase64(), file, false},
      {"garbage key", good, "not a key", file, false},
      {"missing file", good, signer.PublicKeyBase64(), dir / "absent", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(VerifyMinisignText(r.path, r.signature, r.key), r.ok);
    test::WriteFileBytes(dir / "sig", r.signature);
    EXPECT_EQ(VerifyMinisign(r.path, dir / "sig", r.key), r.ok);
  }
  EXPECT_FALSE(VerifyMinisign(file, dir / "no-signature", signer.PublicKeyBase64()));
}

TEST(VerifyMinisign, ReadsSignaturesOfTheMinisignProgram) {
  if (FindOnPath("minisign").empty()) GTEST_SKIP() << "minisign is not installed";
  test::TempDir dir;
  // -W makes a key without a password, so the program does not stop to ask for one.
  ASSERT_EQ(RunAndWait({"minisign", "-G", "-W", "-p", dir / "key.pub", "-s", dir / "key.sec"}, ""),
            0);
  std::string publicKeyFile = test::ReadFileBytes(dir / "key.pub");
  // The key file starts with a comment line; the key is on the line after it.
  std::string publicKey = publicKeyFile.substr(publicKeyFile.find('\n') + 1);
  test::WriteFileBytes(dir / "file", std::string(100000, 'z'));
  struct Row {
    const char* name;
    std::vector<std::string> extra;
  };
  const Row rows[] = {{"prehashed", {}}, {"legacy", {"-l"}}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    std::vector<std::string> argv = {"minisign", "-S", "-s", dir / "key.sec", "-m", dir / "file"};
    argv.insert(argv.end(), r.extra.begin(), r.extra.end());
    // Signing writes file.minisig next to the file, so the second row replaces the first row's
    // signature.
    ASSERT_EQ(RunAndWait(argv, ""), 0);
    EXPECT_TRUE(VerifyMinisign(dir / "file", dir / "file.minisig", publicKey));
  }
}

}  // namespace
}  // namespace tw
