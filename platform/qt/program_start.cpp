// Starting another program from a command line, never through a shell.

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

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

// The program to run for the name on the command line, or nothing.
QString resolve(const QString& name, bool has_argument)
{
    QString found = find_program(name);
    if (found.isEmpty() && names(name, "notepad"))
        found = first_installed(text_editors);
    if (found.isEmpty() && names(name, "pbrush"))
        found = first_installed(paint_programs);
    // Opening a file with the desktop's choice needs a file to open.
    if (found.isEmpty() && has_argument && (names(name, "notepad") || names(name, "pbrush")))
        found = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    return found;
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

    const QString program = resolve(name, !argument.isEmpty());
    if (program.isEmpty())
        return program_start_not_found;
    QStringList arguments;
    if (!argument.isEmpty()) {
        // A file name that begins with "-" must not read as an option.
        if (argument.startsWith(QLatin1Char('-')))
            argument.prepend(QStringLiteral("./"));
        arguments << argument;
    }
    return QProcess::startDetached(program, arguments) ? program_start_started : program_start_not_found;
}

}  // namespace platform
