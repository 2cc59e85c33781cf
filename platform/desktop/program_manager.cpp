// The program-manager service of the desktop backend: one conversation at a
// time with the stand-in over the user's own menu folders.

#include "platform/program_manager.h"

#include <optional>

#include "platform/desktop/program_manager_stand_in.h"

namespace platform {

namespace {

std::optional<desktop::StandIn>& conversation()
{
    static std::optional<desktop::StandIn> stand_in;
    return stand_in;
}

}  // namespace

bool program_manager_initiate()
{
    conversation() = desktop::open_stand_in(desktop::user_menu_folders());
    return conversation().has_value();
}

std::vector<std::string> program_manager_execute(const CommandText& commands)
{
    if (!conversation())
        return {};
    return desktop::run_commands(*conversation(), commands);
}

void program_manager_terminate() { conversation().reset(); }

}  // namespace platform
