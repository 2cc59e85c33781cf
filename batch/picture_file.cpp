/*
 * Turns a prepared model into the bytes of a picture or a 3DL file and writes them to disk.
 * write_picture picks the encoder by the path's extension; SVG comes as text, a metafile is
 * recorded by drawing on its own surface, and PNG and BMP share the pixels of raster_picture.
 * Failure travels as text: an empty string means written. The model is not const because drawing
 * sets its current_surface and saving swaps its message_sink for a while.
 */
#include "batch/picture_file.h"

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "batch/batch_messages.h"
#include "common/replace_file.h"
#include "platform/surface/metafile_surface.h"
#include "platform/surface/raster_surface.h"
#include "viewer/export/bmp_file.h"
#include "viewer/export/png_file.h"
#include "viewer/export/stereo_pair.h"
#include "viewer/export/svg_export.h"
#include "viewer/render/render_view.h"
#include "viewer/scene/model_writer.h"

namespace batch {

namespace {

std::string write_bytes(const std::string& path, std::string_view bytes)
{
    return common::replace_file(path, bytes).reason();
}

// Empty bytes count as a picture that could not be made, so an existing file is not replaced by an
// empty one.
std::string write_bytes(const std::string& path, std::span<const std::uint8_t> bytes)
{
    if (bytes.empty())
        return std::string(msg::picture_not_made);
    return write_bytes(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// A pair is drawn wholly by render_stereo_pair; the single picture needs its surface attached to
// the model first.
platform::RasterSurface raster_picture(viewer::Model& model, const BatchOptions& options)
{
    if (options.layout != Layout::Anaglyph)
        return viewer::render_stereo_pair(model, options.layout == Layout::Cross
                                                     ? viewer::PairLayout::Cross
                                                     : viewer::PairLayout::Parallel);
    platform::RasterSurface picture(model.view.surface_width, model.view.surface_height);
    model.current_surface = &picture;
    viewer::render_view(model);
    // The surface is a local, so the model must not keep pointing to it after the return.
    model.current_surface = nullptr;
    return picture;
}

}  // namespace

std::string write_picture(viewer::Model& model, const std::string& picture_path, const BatchOptions& options)
{
    // An unknown extension falls back to PNG; check_together has already refused one given with
    // -o.
    const PictureFormat format = format_of(picture_path).value_or(PictureFormat::Png);
    if (format == PictureFormat::Svg) {
        // For the anaglyph this comes out as Parallel, but the value is then not used.
        const viewer::PairLayout pair =
            options.layout == Layout::Cross ? viewer::PairLayout::Cross : viewer::PairLayout::Parallel;
        return write_bytes(picture_path, options.layout == Layout::Anaglyph
                                             ? viewer::render_svg(model)
                                             : viewer::render_svg_pair(model, pair));
    }
    if (format == PictureFormat::Wmf) {
        platform::MetafileSurface metafile;
        model.current_surface = &metafile;
        viewer::render_view(model);
        model.current_surface = nullptr;
        // The size is compared in 16-bit words, the unit of the metafile header, hence the
        // division by 2.
        const std::span<const std::uint8_t> bytes = metafile.finish();
        // A file too large for the header's size field would be unreadable.
        if (bytes.size() / 2 > std::numeric_limits<std::uint32_t>::max())
            return std::string(msg::picture_not_made);
        return write_bytes(picture_path, bytes);
    }
    const platform::RasterSurface picture = raster_picture(model, options);
    if (format == PictureFormat::Bmp) {
        std::vector<std::uint8_t> file;
        if (viewer::encode_bmp(picture, file) != viewer::BmpError::written)
            return std::string(msg::picture_not_made);
        return write_bytes(picture_path, file);
    }
    return write_bytes(picture_path, viewer::encode_png(picture));
}

std::string write_3dl_file(viewer::Model& model, const std::string& path)
{
    // The writer says what it did; only its errors matter here.
    std::string error;
    // The model's own sink is set aside and put back after saving, because the temporary one
    // refers to the local error text.
    viewer::MessageSink kept = std::move(model.message_sink);
    // Keeps the first error only. The title is compared in English whatever the language, while
    // the text kept follows the model's language.
    model.message_sink = [&error](viewer::Model& from, const viewer::Message& message) {
        const bool german = viewer::is_german(from);
        if (message.english_title == "Error" && error.empty())
            error = german ? message.german_text : message.english_text;
    };
    viewer::save_model_file(model, path);
    model.message_sink = std::move(kept);
    return error;
}

}  // namespace batch
