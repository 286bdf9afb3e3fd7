#pragma once
// A fresh folder under $TMPDIR (else /tmp) for one test, removed with everything in it afterwards.
#include <string>

namespace tw::test {
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return m_path; }
  std::string operator/(const std::string& name) const { return m_path + "/" + name; }

 private:
  std::string m_path;
};

// Empty when the file is missing or cannot be read to its end.
std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
}  // namespace tw::test
