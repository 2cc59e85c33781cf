#pragma once
// Every text the viewer shows, English and German side by side, named by what
// it says: the model core's messages (reader, writer, saved views, settings
// file, metafile) and the shell's (choosers, prompts, titles, hints, the
// editor and paint program). Only the captions of the dialogs' controls stand
// elsewhere, beside their rectangles in the layout tables of
// shell/dialog_layout.cpp, both languages in one row. "{1}", "{2}" ... in a
// text stand for the values that `fill` puts in (a quoted name, a number, the
// system's reason); everything else is shown byte for byte.

#include <string_view>

namespace viewer {

struct Text {
    std::string_view english;
    std::string_view german;

    std::string_view in(bool german_ui) const { return german_ui ? german : english; }
};

// A message box's text and title.
struct MessageText {
    Text text;
    Text title;
};

namespace messages {

inline constexpr Text error_title{"Error", "Fehler"};
inline constexpr Text information_title{"Information", "Information"};
inline constexpr Text info_title{"Info", "Info"};
inline constexpr Text question_title{"Question", "Frage"};

// --- The 3DL reader. Errors that end the load say "Loading aborted"; the
// others let it go on. {1} is the quoted object or file name unless noted.

inline constexpr Text future_revision{
    "3DL file is a future revision of 3DL containing advanced commands. Manual check necessary.",
    "Die 3DL Datei ist eine höhere Version, die erweiterte Kommandos enthält. Manuelle Überarbeitung "
    "erforderlich."};
inline constexpr Text not_a_3dl_file{"No 3DL file.", "Keine 3DL-Datei."};
inline constexpr MessageText labels_look_like_commands{
    {"Syntaxerror detected: Labelnames contain 3DL-commands. Missing END...-command?",
     "Verdacht auf Syntaxfehler: Suchtext enthält 3DL-Kommandos. Fehlende END-Kommandos?"},
    information_title};
inline constexpr Text file_unreadable{"The file {1} could not be read. Loading aborted.",
                                      "Die Datei {1} konnte nicht gelesen werden. Laden abgebrochen."};
inline constexpr Text file_too_long{"The file {1} is longer than 32760 bytes. Loading aborted.",
                                    "Die Datei {1} ist länger als 32760 Bytes. Laden abgebrochen."};
inline constexpr Text model_out_of_memory{"Not enough memory for this model. Loading aborted.",
                                          "Nicht genügend Speicher für dieses Modell. Laden abgebrochen."};
inline constexpr Text model_too_large{
    "The model is too large: more than 32767 points or lines. Loading aborted.",
    "Das Modell ist zu groß: mehr als 32767 Punkte oder Linien. Laden abgebrochen."};
inline constexpr Text negative_astro_distance{
    "Negative distance in an ASTRO point list in object {1} (no square root). Loading aborted.",
    "Negative Entfernung in einer ASTRO-Punktliste in Objekt {1} (keine Quadratwurzel). Laden abgebrochen."};
inline constexpr Text zero_rotation_step{
    "Step 0 in a ROTATE function in object {1} (division by zero). Loading aborted.",
    "Schrittweite 0 in einer ROTATE-Funktion in Objekt {1} (Division durch Null). Laden abgebrochen."};
inline constexpr Text centre_without_points{
    "=CENTER in object {1} without points (division by zero). Loading aborted.",
    "=CENTER in Objekt {1} ohne Punkte (Division durch Null). Laden abgebrochen."};
// The German text joins the name to its words without blanks, as the format has it.
inline constexpr Text missing_endplot{"Missing ENDPLOT in object {1}. Load sequence will be continued.",
                                      "Im Objekt{1}ENDPLOT nicht gefunden. Laden wird dennoch fortgesetzt."};
// {1} is the keyword (ENDLINE, ENDCOPY), {2} the object.
inline constexpr Text missing_block_end{"Missing {1} in object {2} . Load sequence will be continued.",
                                        "In Objekt {2} {1} nicht gefunden. Laden wird dennoch fortgesetzt."};
// "fpr" as the format has it.
inline constexpr Text missing_endobject{
    "Missing ENDOBJECT fpr object {1}. Load sequence will be continued.",
    "Für Objekt {1} ENDOBJECT nicht gefunden. Laden wird dennoch fortgesetzt."};
// {2} is the line's number in its block.
inline constexpr Text line_counter_too_high{
    "Line counter too high (>38) in object {1} line {2} after BEGINLINE. Load sequence will be continued.",
    "In Objekt {1} Zeile {2} nach BEGINLINE: Linienzähler zu hoch (>38). Laden wird dennoch fortgesetzt."};
// {2} is the line's number in its block, {3} the point's.
inline constexpr Text unknown_point{
    "Unknown point no.{3} in object {1} line {2} after BEGINLINE. Load sequence will be continued.",
    "In Objekt {1} Zeile {2} nach BEGINLINE: Punktnr.{3} unbekannt. Laden wird dennoch fortgesetzt."};
// {1} is the function's name, {2} the object.
inline constexpr Text unknown_function{
    "Command {1} not known in object {2}. Load sequence will be continued.",
    "Funktion {1} unbekannt in Objekt {2}. Laden wird dennoch fortgesetzt."};
// After a load, {1} the number of messages left out.
inline constexpr MessageText further_load_messages{
    {"{1} further messages about this file were not shown.",
     "{1} weitere Meldungen zu dieser Datei wurden nicht angezeigt."},
    information_title};

// --- The 3DL writer (xyz-Save). {1} is the chosen file name.

inline constexpr Text load_chooser_title{"Load objects", "Objekte laden"};
// The Load chooser's further filters, for the models the importers open.
inline constexpr Text mesh_filter_name{"Meshes", "Netzmodelle"};
inline constexpr Text molecule_filter_name{"Molecules", "Moleküle"};
inline constexpr Text all_models_filter_name{"All models", "Alle Modelle"};
inline constexpr Text save_chooser_title{"Save object(s)", "Objekte speichern"};
inline constexpr Text save_chooser_filter{"*.3DL", "*.3D;*.3DL"};
inline constexpr MessageText saving_stopped{
    {"Saving stopped. No object saved.", "Speichern abgebrochen. Kein Objekt gespeichert."}, info_title};
inline constexpr MessageText model_would_be_too_long{
    {"The objects cannot be saved as \"{1}\": the file would be longer than 32760 bytes. Nothing was saved.",
     "Die Objekte können nicht als \"{1}\" gespeichert werden: die Datei wäre länger als 32760 Bytes. Es "
     "wurde nichts gespeichert."},
    error_title};
// {2} is the system's reason.
inline constexpr MessageText model_not_written{
    {"The file \"{1}\" could not be written. Nothing was saved.\r\n{2}",
     "Die Datei \"{1}\" konnte nicht geschrieben werden. Es wurde nichts gespeichert.\r\n{2}"},
    error_title};
// Written in place, and the old content could not go back either: {2} is the
// system's reason, {3} the copy that keeps the old content.
inline constexpr MessageText model_may_be_damaged{
    {"The file \"{1}\" may be damaged: the new content could not be written completely, and the old content "
     "could not be put back.\r\n{2}\r\nThe old content is kept in \"{3}\".",
     "Die Datei \"{1}\" ist möglicherweise beschädigt: der neue Inhalt konnte nicht vollständig geschrieben "
     "und der alte nicht zurückgeschrieben werden.\r\n{2}\r\nDer alte Inhalt ist in \"{3}\" erhalten."},
    error_title};
inline constexpr MessageText model_saved{{"Object(s) saved as {1}.", "Objekt abgespeichert als {1}."},
                                         info_title};

// A save that did not end left a copy of the old content: {1} is the model
// file, {2} the copy, {3} the system's reason.
inline constexpr MessageText put_kept_copy_back{
    {"Saving \"{1}\" did not end. The old content of the file is kept in \"{2}\".\r\nPut the old content "
     "back? "
     "(No: the file stays as it is and the copy is removed.)",
     "Das Speichern von \"{1}\" wurde nicht beendet. Der alte Inhalt der Datei ist in \"{2}\" "
     "erhalten.\r\nSoll "
     "der alte Inhalt zurückgeschrieben werden? (Nein: die Datei bleibt, wie sie ist, und die Kopie wird "
     "gelöscht.)"},
    {"Question", "Frage"}};
inline constexpr MessageText kept_copy_not_put_back{
    {"The old content could not be put back into \"{1}\"; it stays in \"{2}\".\r\n{3}",
     "Der alte Inhalt konnte nicht nach \"{1}\" zurückgeschrieben werden; er bleibt in \"{2}\".\r\n{3}"},
    error_title};

// --- Saved views. {1} is the quoted model file name.

// A mesh or molecule the importers opened.
inline constexpr MessageText view_model_file_not_3dl{
    {"The model file {1} is no 3DL file; views are saved in 3DL files only (xyz-Save writes one). The view "
     "was "
     "not saved.",
     "Die Modelldatei {1} ist keine 3DL-Datei; Ansichten werden nur in 3DL-Dateien gespeichert "
     "(xyz-Speichern "
     "schreibt eine). Die Ansicht wurde nicht gespeichert."},
    error_title};

inline constexpr Text save_view_title{"Save view", "Ansicht abspeichern"};
// Two blanks before the parenthesis in English.
inline constexpr Text save_view_prompt{"Keyword to save view parameters / settings  (avoid comma):",
                                       "Bildschirmeinstellung speichern unter (Komma nicht erlaubt!):"};
inline constexpr MessageText keyword_holds_revision_word{
    {"A keyword must not contain \"MIRROR\" or \"BEGINPLANE\": the model file could no longer be loaded. "
     "The view was not saved.",
     "Ein Suchwort darf weder \"MIRROR\" noch \"BEGINPLANE\" enthalten: die Modelldatei ließe sich nicht "
     "mehr laden. Die Ansicht wurde nicht gespeichert."},
    error_title};
inline constexpr MessageText keyword_holds_comma{
    {"A keyword must not contain a comma: the view could not be found again by it. The view was not saved.",
     "Ein Suchwort darf kein Komma enthalten: die Ansicht ließe sich damit nicht wiederfinden. Die Ansicht "
     "wurde nicht gespeichert."},
    error_title};
inline constexpr MessageText keyword_is_find{
    {"The keyword \"FIND\" is kept for the model's search word: the view could not be found again by it. The "
     "view was not saved.",
     "Das Suchwort \"FIND\" ist dem Suchwort des Modells vorbehalten: die Ansicht ließe sich damit nicht "
     "wiederfinden. Die Ansicht wurde nicht gespeichert."},
    error_title};
inline constexpr MessageText no_model_file_for_view{
    {"There is no model file to save the view in. The view was not saved.",
     "Es gibt keine Modelldatei, in der die Ansicht gespeichert werden kann. Die Ansicht wurde nicht "
     "gespeichert."},
    error_title};
inline constexpr MessageText view_model_file_missing{
    {"The model file {1} was not found. The view was not saved.",
     "Die Modelldatei {1} wurde nicht gefunden. Die Ansicht wurde nicht gespeichert."},
    error_title};
inline constexpr MessageText view_model_file_too_long{
    {"The model file {1} is longer than 32760 bytes. The view was not saved.",
     "Die Modelldatei {1} ist länger als 32760 Bytes. Die Ansicht wurde nicht gespeichert."},
    error_title};
inline constexpr MessageText view_model_file_unreadable{
    {"The model file {1} could not be read. The view was not saved.",
     "Die Modelldatei {1} konnte nicht gelesen werden. Die Ansicht wurde nicht gespeichert."},
    error_title};
inline constexpr MessageText view_model_file_full{
    {"The model file {1} already holds 255 saved views, as many as it can keep. The view was not saved.",
     "Die Modelldatei {1} enthält schon 255 gespeicherte Ansichten, mehr kann sie nicht aufnehmen. Die "
     "Ansicht wurde nicht gespeichert."},
    error_title};
inline constexpr MessageText view_would_make_file_too_long{
    {"With the view the model file {1} would be longer than 32760 bytes. The view was not saved.",
     "Mit der Ansicht wäre die Modelldatei {1} länger als 32760 Bytes. Die Ansicht wurde nicht gespeichert."},
    error_title};
// {2} is the system's reason.
inline constexpr MessageText view_not_written{
    {"The view could not be written to the model file {1}. The file is unchanged.\r\n{2}",
     "Die Ansicht konnte nicht in die Modelldatei {1} geschrieben werden. Die Datei ist unverändert.\r\n{2}"},
    error_title};

// --- The settings file. {1} is the system's reason.

inline constexpr MessageText settings_unreadable{
    {"The settings file 3d_ini.dat cannot be read; your settings will not be saved to it.\r\n{1}",
     "Die Einstellungsdatei 3d_ini.dat kann nicht gelesen werden; Ihre Einstellungen werden nicht darin "
     "gespeichert.\r\n{1}"},
    error_title};
// A file of that name that is no settings file: {1} is one of the reasons
// below, each with its own {1}.
inline constexpr MessageText not_a_settings_file{
    {"The file 3d_ini.dat is not a settings file: {1}; your settings will not be saved to it.",
     "Die Datei 3d_ini.dat ist keine Einstellungsdatei: {1}; Ihre Einstellungen werden nicht darin "
     "gespeichert."},
    error_title};
inline constexpr Text settings_line_too_long{"line {1} is longer than 4096 bytes",
                                             "Zeile {1} ist länger als 4096 Bytes"};
inline constexpr Text settings_first_line_no_number{"its first line is not a number",
                                                    "ihre erste Zeile ist keine Zahl"};
inline constexpr Text settings_one_line{"it has {1} line instead of 45", "sie hat {1} statt 45 Zeilen"};
inline constexpr Text settings_too_few_lines{"it has {1} lines instead of 45", "sie hat {1} statt 45 Zeilen"};
// {1} is the number of the line, or the numbers of the lines, that hold none.
inline constexpr MessageText settings_line_damaged{
    {"The settings file 3d_ini.dat is damaged: line {1} holds no number. The first-run values are used "
     "instead.",
     "Die Einstellungsdatei 3d_ini.dat ist beschädigt: Zeile {1} enthält keine Zahl. Stattdessen werden die "
     "Werte des ersten Starts verwendet."},
    error_title};
inline constexpr MessageText settings_lines_damaged{
    {"The settings file 3d_ini.dat is damaged: lines {1} hold "
     "no number. The first-run values are used instead.",
     "Die Einstellungsdatei 3d_ini.dat ist beschädigt: "
     "Zeilen {1} enthalten keine Zahl. Stattdessen werden die "
     "Werte des ersten Starts verwendet."},
    error_title};
// Written in place, and the old content could not go back either: {1} is the
// system's reason, {2} the copy that keeps the old content.
inline constexpr MessageText settings_may_be_damaged{
    {"The settings file \"3d_ini.dat\" may be damaged: the settings could not be written completely, and the "
     "old content could not be put back.\r\n{1}\r\nThe old content is kept in \"{2}\".",
     "Die Einstellungsdatei \"3d_ini.dat\" ist möglicherweise beschädigt: die Einstellungen konnten nicht "
     "vollständig geschrieben und der alte Inhalt nicht zurückgeschrieben werden.\r\n{1}\r\nDer alte Inhalt "
     "ist in \"{2}\" erhalten."},
    error_title};
inline constexpr MessageText settings_not_written{
    {"The settings could not be written to \"3d_ini.dat\".\r\n{1}",
     "Die Einstellungen konnten nicht in \"3d_ini.dat\" geschrieben werden.\r\n{1}"},
    error_title};

// --- The View menu's exports. {1} is an error number (three digits for the
// metafile) or a start result.

inline constexpr Text bitmap_chooser_title{"Save view as bitmap", "Ansicht als Bitmap speichern"};
inline constexpr Text metafile_chooser_title{"Save view as metafile", "Ansicht als Metafile speichern"};
inline constexpr MessageText bitmap_not_saved{
    {"Error while saving bitmap. Disk full / write protected?",
     "Fehler beim Abspeichern der Bitmap. Disk voll/schreibgeschützt?"},
    error_title};
inline constexpr MessageText paint_program_not_started{
    {"Could not start 'pbrush.exe'. Print graphics using any available and appropriate program. WinExec "
     "Error = {1}",
     "Grafikeditor 'pbrush.exe' konnte nicht gestartet werden. Drucken Sie die Bitmap-Datei mit einem "
     "geeigneten Grafikprogramm. WinExec Error = {1}"},
    error_title};
inline constexpr MessageText metafile_saved{
    {"Metafile saved.", "Metafile abgespeichert. Kein Fehler aufgetreten."}, information_title};
// {1} is one of the error lines below.
inline constexpr MessageText metafile_not_saved{
    {"Error while saving metafile.\r\n{1}", "Fehler beim Abspeichern des Metafiles:\r\n{1}"}, error_title};
inline constexpr Text metafile_not_created{"Error {1}: the file could not be created.",
                                           "Fehler {1}: Die Datei konnte nicht angelegt werden."};
inline constexpr Text metafile_incomplete{
    "Error {1}: the file could not be written completely.",
    "Fehler {1}: Die Datei konnte nicht vollständig geschrieben werden."};
inline constexpr Text metafile_out_of_memory{"Error {1}: out of memory.",
                                             "Fehler {1}: Nicht genügend Speicher."};
inline constexpr Text metafile_error_number{"Error {1}", "Fehler {1}"};

// --- The panel, the view, Info, Tune and the editor.

inline constexpr Text version_line{"Version 1.01e, last update 12.12.1996 14:32:00",
                                   "Version 1.01d, letztes Update 12.12.1996 14:32:00"};
inline constexpr Text current_file_label{"Current file: ", "Aktuelle Datei: "};
inline constexpr Text object_count_label{"Object(s) #", "Objekte: "};
inline constexpr Text point_count_label{"Points #", "Eckpunkte: "};
inline constexpr Text line_count_label{"Lines #", "Linien: "};
inline constexpr Text view_menu_title{"View", "Ansicht"};
// The version line is the program's; these two lines are the Info dialog's own.
inline constexpr Text copyright_line{"Copyright (c) 1996, 2026 the Orbelo authors",
                                     "Copyright (c) 1996, 2026 die Autoren von Orbelo"};
inline constexpr Text contact_line{
    "Orbelo: stereoscopic wire-frame models for red/green and red/blue glasses",
    "Orbelo: stereoskopische Drahtmodelle für Rot/Grün- und Rot/Blau-Brillen"};
inline constexpr Text view_window_title{"Mouse buttons: Left \"do\", right \"select\".",
                                        "Maustasten-Funktionen: Links \"ausführen\", rechts \"wählen\"."};
inline constexpr Text mode_hint_prefix{"Left mouse button: ", "Linke Maustaste: "};
// By mode, in the order of the modes.
inline constexpr Text mode_hints[6] = {
    {"Go ahead/back", "Entfernen/Nähern"},
    {"Left/Right", "Links/Rechts"},
    {"Up/Down", "Oben/Unten"},
    {"Turn beta+/-", "Drehen Beta+/-"},
    {"Increase/decrease spatial impression", "Räumlichkeit erhöhen/senken"},
    {"Print or save view", "Ansicht drucken oder speichern"},
};
// The Tune dialog's title argument holds both languages, German first.
inline constexpr std::string_view tune_red_blue_title = "Rot/Blau abstimmen|Tune red/blue";
inline constexpr std::string_view tune_red_green_title = "Rot/Grün abstimmen|Tune red/green";
inline constexpr Text tune_preview_hint{"Close one eye: the other eye's lines should vanish.",
                                        "Schließen Sie ein Auge: die Linien des anderen Auges sollten "
                                        "verschwinden."};
inline constexpr Text no_additional_information{"No additional information available.",
                                                "Keine zusätzlichen Informationen verfügbar."};
inline constexpr MessageText no_info_text{{"No infotext available.", "Kein Infotext verfügbar."},
                                          {"Info", "Information"}};
inline constexpr Text print_info_title{"Print", "Print"};
inline constexpr Text print_info_question{
    "The information text will be passed to notepad. Select 'File' / 'Print' to print the document.",
    "Der Infotext wird an Ihren Texteditor übergeben. Wählen Sie hier im Menü 'Datei' den Eintrag 'Print' "
    "zum Ausdrucken."};
// {1} is the start result.
inline constexpr MessageText info_editor_not_started{
    {"Could not start 'notepad.exe'. Please print text in any texteditor. WinExec Error = {1}",
     "Editor 'notepad.exe' konnte nicht gestartet werden. Drucken Sie den Text mit einem Texteditor. WinExec "
     "Error = {1}"},
    error_title};
inline constexpr MessageText model_editor_not_started{
    {"Could not start 'notepad.exe'. Please edit '.3dl'-files in any texteditor available to you. WinExec "
     "Error = {1}",
     "Editor 'notepad.exe' konnte nicht gestartet werden. Editieren Sie die '.3dl'-Dateien mit einem "
     "beliebigen Texteditor. WinExec Error = {1}"},
    error_title};

}  // namespace messages

}  // namespace viewer
