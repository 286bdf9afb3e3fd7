#include "update/signed_program.h"

#include <sys/stat.h>
#include <unistd.h>

#include "tools/publisher.h"
#include "tools/signature.h"

namespace tw {

bool AcceptSignedProgram(const std::string& path) {
  std::string signature = path + kSignatureSuffix;
  if (!VerifyMinisign(path, signature, PublisherPublicKey())) {
    ::unlink(path.c_str());
    ::unlink(signature.c_str());
    return false;
  }
  // A fetched file arrives without execute permission; the signature vouches for it now.
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && (st.st_mode & S_IXUSR) == 0) {
    ::chmod(path.c_str(), (st.st_mode & 07777) | S_IXUSR | S_IXGRP | S_IXOTH);
  }
  return true;
}

}  // namespace tw
