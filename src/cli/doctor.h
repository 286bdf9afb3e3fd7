#pragma once
// tarnwick-cli --doctor: whether this machine is ready, one check a line (with --json one
// object a line), and what mends what is not.

namespace tw::cli {

// Prints every readiness check; 0 when all are ok, 1 when one warns or fails.
int RunDoctor(bool json);

}  // namespace tw::cli
