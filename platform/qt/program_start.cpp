// Starting another program from a command line, never through a shell.

#include <algorithm>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include "platform/desktop/default_application.h"
#include "platform/program_start.h"
#include "platform/qt/backend.h"

namespace platform {

using namespace qt;

namespace {

// Desktop programs that stand in for the editor and the paint program the
// command lines name, in the order they are tried.
constexpr const char* text_editors[] = {
    "gnome-text-editor", "gedit",   "kate",  "kwrite", "mousepad", "pluma", "xed",
    "featherpad",        "leafpad", "geany",
};
constexpr const char* paint_programs[] = {
    "kolourpaint", "pinta", "mtpaint", "drawing", "gimp", "krita",
};

QString find_program(const QString& name)
{
    if (name.contains(QLatin1Char('/'))) {
        const QFileInfo file(name);
        return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(name);
}

template <std::size_t n>
QString first_installed(const char* const (&names)[n])
{
    for (const char* name : names) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return {};
}

bool names(const QString& program, const char* bare)
{
    const QString lower = program.toLower();
    const QString name = QString::fromLatin1(bare);
    return lower == name || lower == name + QStringLiteral(".exe");
}

bool start(const QString& program, const QStringList& arguments)
{
    // Reports false when the program could not be run at all.
    return !program.isEmpty() && QProcess::startDetached(program, arguments);
}

bool start(const std::vector<std::string>& command)
{
    if (command.empty())
        return false;
    QStringList arguments;
    for (std::size_t i = 1; i < command.size(); ++i)
        arguments << QString::fromStdString(command[i]);
    return start(find_program(QString::fromStdString(command.front())), arguments);
}

// The file's MIME types, the most specific first (image/bmp, ...). The
// editor's files are plain text whatever their name says: the handler of the
// model type is a viewer (this one, once installed), not an editor.
std::vector<std::string> mime_types_of(const QString& file, bool text)
{
    if (text)
        return {"text/plain"};
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    std::vector<std::string> types;
    if (type.isValid() && !type.isDefault()) {
        types.push_back(type.name().toStdString());
        for (const QString& parent : type.allAncestors())
            types.push_back(parent.toStdString());
    }
    return types;
}

// A command that would start this very program, perhaps through env: the
// desktop may name it as the handler of a type, and it edits nothing.
bool starts_this_program(const std::vector<std::string>& command)
{
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    for (const std::string& word : command) {
        const QString found = QFileInfo(QString::fromStdString(word)).canonicalFilePath();
        if (!found.isEmpty() && found == self)
            return true;
    }
    return false;
}

// A terminal editor ($VISUAL, else $EDITOR, with its own arguments) in the
// first installed terminal emulator.
bool start_in_terminal(const QString& file)
{
    QString editor = qEnvironmentVariable("VISUAL");
    if (editor.trimmed().isEmpty())
        editor = qEnvironmentVariable("EDITOR");
    QStringList command = editor.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (command.isEmpty() || find_program(command.front()).isEmpty())
        return false;
    command << file;
    struct Terminal {
        const char* program;
        const char* run;  // the option after which the command follows
    };
    constexpr Terminal terminals[] = {
        {"x-terminal-emulator", "-e"}, {"gnome-terminal", "--"}, {"konsole", "-e"}, {"xfce4-terminal", "-x"},
        {"mate-terminal", "-x"},       {"lxterminal", "-e"},     {"xterm", "-e"},
    };
    for (const Terminal& terminal : terminals) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(terminal.program));
        if (!found.isEmpty())
            return start(found, QStringList{QString::fromLatin1(terminal.run)} + command);
    }
    return false;
}

// The editor's and the paint program's stand-ins, for a file: the desktop's
// application for its type, else a known editor or paint program, else (for
// text) a terminal editor.
bool start_stand_in(bool text, const QString& file)
{
    if (file.isEmpty())
        return start(text ? first_installed(text_editors) : first_installed(paint_programs), {});
    const QString absolute = QFileInfo(file).absoluteFilePath();
    for (const std::vector<std::string>& command :
         desktop::default_applications(mime_types_of(absolute, text), absolute.toStdString()))
        if (!starts_this_program(command) && start(command))
            return true;
    if (start(text ? first_installed(text_editors) : first_installed(paint_programs), QStringList{file}))
        return true;
    return text && start_in_terminal(absolute);
}

}  // namespace

int start_program(std::string_view command_line)
{
    application();
    const std::size_t begin = command_line.find_first_not_of(' ');
    if (begin == std::string_view::npos)
        return program_start_not_found;
    command_line.remove_prefix(begin);
    const std::size_t blank = command_line.find(' ');
    const QString name = to_qt(command_line.substr(0, blank));
    QString argument = blank == std::string_view::npos ? QString() : to_qt(command_line.substr(blank + 1));
    // A file name that begins with "-" must not read as an option.
    if (argument.startsWith(QLatin1Char('-')))
        argument.prepend(QStringLiteral("./"));

    const QString program = find_program(name);
    if (!program.isEmpty())
        return start(program, argument.isEmpty() ? QStringList{} : QStringList{argument})
                   ? program_start_started
                   : program_start_not_found;
    if (names(name, "notepad") || names(name, "pbrush"))
        return start_stand_in(names(name, "notepad"), argument) ? program_start_started
                                                                : program_start_not_found;
    return program_start_not_found;
}

}  // namespace platform
