// A page starts no programs: every run reports that it could not start, and nothing is on a PATH.
#include "platform/ProcessRunner.h"

namespace rw::platform {

ProcessRunner::Result ProcessRunner::Run(const std::vector<std::string>&) { return {}; }

bool ProcessRunner::OnPath(std::string_view) { return false; }

}  // namespace rw::platform
