/*
 * Settles the kept copies of the given files one at a time by a yes/no question: Yes writes the
 * old content back, No removes the copy. A failed write is reported and the loop goes on to the
 * next copy.
 */
#include "viewer/shell/kept_copies.h"

#include "common/kept_copy.h"
#include "common/message_table.h"
#include "platform/message_box.h"
#include "platform/mouse.h"
#include "viewer/messages.h"
#include "viewer/shell/show_message.h"

namespace viewer {

namespace {

bool ask_to_put_back(Program& program, const common::KeptCopy& kept)
{
    const bool german_ui = is_german(program);
    const MessageText& question = messages::put_kept_copy_back;
    const std::string text = common::fill_places(question.text.in(german_ui), {kept.target, kept.copy});
    platform::set_pointer_shape(platform::PointerShape::Arrow);
    return platform::message_box(program.current_output_window, text, question.title.in(german_ui),
                                 platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes;
}

}  // namespace

bool offer_kept_copies(Program& program, const std::vector<std::string>& files)
{
    // One success is enough to make the result true; initialise_program then reads the settings
    // again, as the settings file may be the one restored.
    bool put_back_one = false;
    for (const common::KeptCopy& kept : common::kept_copies(files)) {
        if (!ask_to_put_back(program, kept)) {
            common::remove_kept_copy(kept);
            continue;
        }
        const common::WriteResult written = common::put_back(kept);
        if (!written.ok()) {
            // Unlike the No answer, this path does not call remove_kept_copy.
            show_message_pair(program, messages::kept_copy_not_put_back,
                              {kept.target, kept.copy, written.reason()});
            continue;
        }
        put_back_one = true;
    }
    return put_back_one;
}

}  // namespace viewer
