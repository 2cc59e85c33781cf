#pragma once
// The program manager's stand-in on this desktop: it turns the classic
// command text into a folder of the desktop's menu per program group
// (menu_group.h). Understood: CreateGroup, ShowGroup, AddItem, DeleteItem,
// ReplaceItem and DeleteGroup; other commands are passed over, as the
// program manager leaves a rejected command unreported.

#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/menu_group.h"
#include "platform/program_manager.h"

namespace platform::desktop {

struct StandIn {
    MenuFolders folders;
    std::string group;       // the group the next items go into
    std::string group_icon;  // the Icon value of its folder: that of its items
};

// A stand-in over `folders`; nullopt when its menu directory cannot be made,
// which is how a missing program manager shows.
std::optional<StandIn> open_stand_in(const MenuFolders& folders);

// Runs the commands; returns what could not be written or examined, one line each.
std::vector<std::string> run_commands(StandIn& stand_in, const CommandText& text);

}  // namespace platform::desktop
