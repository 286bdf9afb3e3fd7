#include "program_update/signed_program.h"

#include <unistd.h>

#include "platform/folders.h"
#include "publisher/publisher.h"
#include "publisher/signature.h"
#include "publisher/signed_fetch.h"

namespace tw {

bool AcceptSignedProgram(const std::string& path) {
  std::string signature = path + kSignatureSuffix;
  if (!VerifyMinisign(path, signature, PublisherPublicKey())) {
    ::unlink(path.c_str());
    ::unlink(signature.c_str());
    return false;
  }
  // A fetched file arrives without execute permission; the signature vouches for it now.
  MakeExecutable(path);
  return true;
}

}  // namespace tw
