// The metafile export: the renderer runs once more with a metafile recorder
// as its drawing surface, so the file holds the frame's lines, circles and
// colour changes rather than its pixels.

#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "common/message_table.h"
#include "platform/surface/metafile_surface.h"
#include "viewer/export/metafile_export.h"
#include "viewer/render/render_view.h"
#include "viewer/report.h"

namespace viewer {

namespace {

std::string three_digits(int number)
{
    char text[8];
    std::snprintf(text, sizeof text, "%03d", number);
    return text;
}

// The error's own line of the report.
const Text& error_line(int number)
{
    switch (number) {
    case metafile_error_not_created: return messages::metafile_not_created;
    case metafile_error_not_written: return messages::metafile_incomplete;
    case metafile_error_out_of_memory: return messages::metafile_out_of_memory;
    default: return messages::metafile_error_number;
    }
}

// Records the frame into the file; 0 or the number of the error met.
int record_metafile(Model& model, const std::string& path)
{
    const std::unique_ptr<platform::MetafileRecorder> recorder = platform::create_metafile(path);
    if (!recorder)
        return metafile_error_not_created;

    // The current output window stays the view window, so the picture keeps
    // the view's surface size.
    platform::DrawingSurface* const frame_surface = model.current_surface;
    model.current_surface = &recorder->surface;
    int error = 0;
    try {
        render_view(model);
    } catch (const std::bad_alloc&) {
        error = metafile_error_out_of_memory;
    }
    model.current_surface = frame_surface;
    if (error != 0)
        return error;  // the recorder goes without writing anything
    return platform::close_metafile(*recorder) ? 0 : metafile_error_not_written;
}

}  // namespace

void export_metafile(Model& model, const std::string& path)
{
    const int error = record_metafile(model, path);
    if (error == 0) {
        report(model, messages::metafile_saved);
        return;
    }
    // The error line, naming its number in three digits, in each language.
    const std::string code = three_digits(error);
    const Text& line = error_line(error);
    const std::string english = common::fill_places(messages::metafile_not_saved.text.english,
                                                    {common::fill_places(line.english, {code})});
    const std::string german = common::fill_places(messages::metafile_not_saved.text.german,
                                                   {common::fill_places(line.german, {code})});
    report(model, english, messages::metafile_not_saved.title.english, german,
           messages::metafile_not_saved.title.german);
}

}  // namespace viewer
