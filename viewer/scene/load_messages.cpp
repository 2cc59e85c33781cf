/*
 * Swaps the model's message sink for one that counts, passes on the first messages and swallows
 * the rest. The model's own sink is back before the summary is reported, so the summary is not
 * swallowed too.
 */
#include "viewer/scene/load_messages.h"

#include <utility>

#include "viewer/report.h"

namespace viewer {

namespace {

// Puts the model's own sink back however the load ends.
class SinkRestorer {
public:
    SinkRestorer(Model& model, MessageSink& saved) : model_(model), saved_(saved) {}
    ~SinkRestorer() { model_.message_sink = std::move(saved_); }
    SinkRestorer(const SinkRestorer&) = delete;
    SinkRestorer& operator=(const SinkRestorer&) = delete;

private:
    Model& model_;
    MessageSink& saved_;
};

}  // namespace

void load_model_with_capped_messages(Model& model, const std::string& file_name, ModelLoad load)
{
    int reported = 0;
    {
        MessageSink shown = model.message_sink;
        // Declared after `shown`, so it is destroyed first and moves the sink back while `shown`
        // still exists.
        const SinkRestorer restore(model, shown);
        model.message_sink = [&shown, &reported](Model& owner, const Message& message) {
            if (++reported <= shown_load_messages && shown)
                shown(owner, message);
        };
        load(model, file_name);
    }
    if (reported <= shown_load_messages)
        return;
    // With 25 messages, 20 were shown and this gives 5.
    const std::string further = std::to_string(reported - shown_load_messages);
    report(model, messages::further_load_messages, {further});
}

}  // namespace viewer
