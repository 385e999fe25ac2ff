#include "cli_registry.h"

#include <algorithm>

namespace {

// Function-local so registrations from other files' static objects find it built,
// whatever order the linker runs their initialisers in.
std::vector<CliCommand>& registry()
{
    static std::vector<CliCommand> commands;
    return commands;
}

} // namespace

std::vector<CliCommand> cliCommands()
{
    std::vector<CliCommand> sorted = registry();
    std::sort(sorted.begin(), sorted.end(),
              [](const CliCommand& a, const CliCommand& b) { return a.name < b.name; });
    return sorted;
}

CliCommandRegistration::CliCommandRegistration(const char* name, const char* synopsis,
                                               const char* help, CliHandler run)
{
    registry().push_back(
        {QString::fromUtf8(name), QString::fromUtf8(synopsis), QString::fromUtf8(help), run});
}
