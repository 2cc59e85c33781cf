/*
 * Builds the sentences an import shows, each as an English and German pair made in the same call.
 * The reasons worded here are fragments that begin in lower case and end with a full stop, so that
 * cannot_import can put them after its colon. The texts further down serve the other case, a model
 * that was read but exceeds the scene's limits. Nothing is kept between calls.
 */
#include "import/import_messages.h"

#include "import/model_formats.h"
#include "import/scene_parts.h"

namespace importer {

namespace {

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }
std::string number(long long value) { return std::to_string(value); }

}  // namespace

// The reason is appended as it stands and closes the sentence, so it has to bring its own full
// stop. With no_atoms_reason the English ends "as a model: it holds no atoms."
ImportMessage cannot_import(std::string_view file_name, const ImportMessage& reason)
{
    return {"The file " + quoted(file_name) + " cannot be opened as a model: " + reason.english,
            "Die Datei " + quoted(file_name) + " kann nicht als Modell geöffnet werden: " + reason.german};
}

ImportMessage library_reason(std::string_view text) { return {std::string(text), std::string(text)}; }

ImportMessage file_too_large_reason(unsigned long long bytes, unsigned long long limit)
{
    // Rounded up, so that a file just over the limit does not read as of its size.
    const auto megabytes = [](unsigned long long value) {
        // A megabyte here is 2^20 bytes. One byte over 64 MB, 67108865, gives 65, while exactly
        // 67108864 stays 64.
        return std::to_string((value + (1 << 20) - 1) >> 20);
    };
    return {"it is " + megabytes(bytes) + " MB long; models of this kind up to " + megabytes(limit) +
                " MB are opened.",
            "sie ist " + megabytes(bytes) + " MB lang; Modelle dieser Art bis " + megabytes(limit) +
                " MB werden geöffnet."};
}

ImportMessage no_mesh_reason()
{
    return {"it holds no faces or lines.", "sie enthält keine Flächen oder Linien."};
}

ImportMessage no_atoms_reason() { return {"it holds no atoms.", "sie enthält keine Atome."}; }

ImportMessage import_timed_out_reason(int seconds)
{
    return {"reading it took longer than " + number(seconds) + " seconds.",
            "das Lesen dauerte länger als " + number(seconds) + " Sekunden."};
}

ImportMessage unknown_format_reason()
{
    return {"its format is not known.", "ihr Format ist nicht bekannt."};
}

ImportMessage model_too_large(std::string_view file_name, ModelKind kind, const SceneCounts& needed,
                              const Simplified& simplified)
{
    // One limit serves for points and for lines, which is why the text says "of each".
    const std::string limit = number(viewer::max_scene_count);
    ImportMessage message{
        "The model " + quoted(file_name) + " needs " + number(needed.points) + " points and " +
            number(needed.polylines) + " lines; a scene holds at most " + limit + " of each.",
        "Das Modell " + quoted(file_name) + " braucht " + number(needed.points) + " Punkte und " +
            number(needed.polylines) + " Linien; eine Szene fasst höchstens " + limit + " von jedem."};
    // Any kind other than molecule gets the advice about the crease angle.
    if (kind == ModelKind::molecule) {
        message.english += " Leaving out the hydrogen atoms, or all atoms but the backbone, helps.";
        message.german += " Es hilft, die Wasserstoffatome oder alle Atome außer dem Rückgrat wegzulassen.";
    } else {
        message.english += " A larger crease angle keeps fewer edges.";
        message.german += " Ein größerer Knickwinkel behält weniger Kanten.";
    }
    // The numbers and how-texts of simplified are read only when fits is set; build_model_scene
    // leaves them at their defaults when no simpler form was found.
    if (simplified.fits) {
        message.english += " Simplified (" + simplified.english_how + ") it needs " +
                           number(simplified.points) + " points and " + number(simplified.polylines) +
                           " lines.";
        message.german += " Vereinfacht (" + simplified.german_how + ") braucht es " +
                          number(simplified.points) + " Punkte und " + number(simplified.polylines) +
                          " Linien.";
    } else {
        message.english += " Even simplified it does not fit.";
        message.german += " Auch vereinfacht passt es nicht.";
    }
    return message;
}

ImportMessage load_simplified_question()
{
    return {"Load it simplified? (No: do not load it.)", "Vereinfacht laden? (Nein: nicht laden.)"};
}

// The how-texts go into the sentence unchecked, so simplified has to describe a form that was
// found.
ImportMessage loaded_simplified(std::string_view file_name, const Simplified& simplified)
{
    return {"The model " + quoted(file_name) + " was loaded simplified (" + simplified.english_how + ").",
            "Das Modell " + quoted(file_name) + " wurde vereinfacht geladen (" + simplified.german_how +
                ")."};
}

}  // namespace importer
