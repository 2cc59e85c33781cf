/*
 * Runs one load behind a temporary message sink that counts every message and passes on the first
 * 20, then reports how many were held back.
 */
#include "viewer/shell/load_messages.h"

#include <utility>

#include "viewer/report.h"

namespace viewer {

namespace {

// Puts the program's own sink back however the load ends.
class SinkRestorer {
public:
    SinkRestorer(Program& program, MessageSink& saved) : program_(program), saved_(saved) {}
    // Runs on a normal return and when the load throws. The saved sink is declared before this
    // object, so it still exists here.
    ~SinkRestorer() { program_.message_sink = std::move(saved_); }
    SinkRestorer(const SinkRestorer&) = delete;
    SinkRestorer& operator=(const SinkRestorer&) = delete;

private:
    Program& program_;
    MessageSink& saved_;
};

}  // namespace

void load_model_with_capped_messages(Program& program, const std::string& file_name, ModelLoad load)
{
    int reported = 0;
    {
        MessageSink shown = program.message_sink;
        const SinkRestorer restore(program, shown);
        program.message_sink = [&shown, &reported](Model& owner, const Message& message) {
            // Counting comes first, so messages count even without a sink. With 25 messages, 1 to
            // 20 are passed on and the summary says 5.
            if (++reported <= shown_load_messages && shown)
                shown(owner, message);
        };
        load(program, file_name);
    }
    if (reported <= shown_load_messages)
        return;
    const std::string further = std::to_string(reported - shown_load_messages);
    report(program, further + " further messages about this file were not shown.", "Information",
           further + " weitere Meldungen zu dieser Datei wurden nicht angezeigt.", "Information");
}

}  // namespace viewer
