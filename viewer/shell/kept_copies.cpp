#include "viewer/shell/kept_copies.h"

#include "common/kept_copy.h"
#include "platform/message_box.h"
#include "platform/mouse.h"
#include "viewer/shell/show_message.h"

namespace viewer {

namespace {

bool ask_to_put_back(Program& program, const common::KeptCopy& kept)
{
    const std::string text =
        is_german(program)
            ? "Das Speichern von \"" + kept.target +
                  "\" wurde nicht beendet. Der alte Inhalt der Datei ist in \"" + kept.copy +
                  "\" erhalten.\r\nSoll der alte Inhalt zurückgeschrieben werden? (Nein: die Datei bleibt, "
                  "wie "
                  "sie ist, und die Kopie wird gelöscht.)"
            : "Saving \"" + kept.target + "\" did not end. The old content of the file is kept in \"" +
                  kept.copy +
                  "\".\r\nPut the old content back? (No: the file stays as it is and the copy is removed.)";
    platform::set_pointer_shape(platform::PointerShape::Arrow);
    return platform::message_box(program.current_output_window, text,
                                 is_german(program) ? "Frage" : "Question",
                                 platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes;
}

}  // namespace

bool offer_kept_copies(Program& program, const std::vector<std::string>& files)
{
    bool put_back_one = false;
    for (const common::KeptCopy& kept : common::kept_copies(files)) {
        if (!ask_to_put_back(program, kept)) {
            common::remove_kept_copy(kept);
            continue;
        }
        const common::WriteResult written = common::put_back(kept);
        if (!written.ok()) {
            show_message_pair(program,
                              "The old content could not be put back into \"" + kept.target +
                                  "\"; it stays in \"" + kept.copy + "\".\r\n" + written.reason(),
                              "Error",
                              "Der alte Inhalt konnte nicht nach \"" + kept.target +
                                  "\" zurückgeschrieben werden; er "
                                  "bleibt in \"" +
                                  kept.copy + "\".\r\n" + written.reason(),
                              "Fehler");
            continue;
        }
        put_back_one = true;
    }
    return put_back_one;
}

}  // namespace viewer
