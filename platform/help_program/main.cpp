// orbelo-help: shows one help file at its contents or at a context number.
// It is started as a process of its own and stays open until the user closes it.

#include <string>
#include <vector>

#include <QApplication>
#include <QMessageBox>

#include "platform/help_program/help_file.h"
#include "platform/help_program/help_request.h"
#include "platform/help_program/help_window.h"

namespace {

// The viewer does not know the user's language: its messages name both.
int report(const QString& english, const QString& german)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Help/Hilfe"),
                    english + QStringLiteral("\n\n") + german, QMessageBox::Ok);
    // File names and parser messages go into the text, and they must appear as written even if
    // they look like markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // The box has been closed by now; main returns this value as the exit status.
    return 1;
}

}  // namespace

// Each step that fails ends the program through report; the window is built only once a document
// has been read.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orbelo-help"));

    std::vector<std::string> arguments;
    // The first entry is the program's name. Qt has already taken out the options it handles
    // itself.
    for (const QString& argument : QApplication::arguments().mid(1))
        arguments.push_back(argument.toStdString());
    const std::optional<help::HelpRequest> request = help::parse_help_arguments(arguments);
    if (!request)
        return report(
            QStringLiteral("Usage: orbelo-help FILE contents | orbelo-help FILE context NUMBER"),
            QStringLiteral("Aufruf: orbelo-help DATEI contents | orbelo-help DATEI context NUMMER"));

    const QString name = QString::fromStdString(request->file);
    const std::filesystem::path path =
        help::find_help_file(request->file, QApplication::applicationDirPath().toStdString());
    if (path.empty())
        return report(QStringLiteral("The help file \"%1\" cannot be found.").arg(name),
                      QStringLiteral("Die Hilfedatei \"%1\" wurde nicht gefunden.").arg(name));

    help::HelpParseResult read = help::read_help_file(path);
    if (!read.document) {
        const QString where =
            read.error_line > 0 ? QStringLiteral(", line %1").arg(read.error_line) : QString();
        const QString wo =
            read.error_line > 0 ? QStringLiteral(", Zeile %1").arg(read.error_line) : QString();
        const QString why = QString::fromStdString(read.error);
        // The three values are filled in by one call, so a %2 inside a file name is not taken for
        // a placeholder.
        return report(
            QStringLiteral("The help file \"%1\" cannot be shown%2: %3.").arg(name, where, why),
            QStringLiteral("Die Hilfedatei \"%1\" kann nicht angezeigt werden%2: %3.").arg(name, wo, why));
    }

    // Stays empty both for a start at the contents and for an unknown number, so the start kind is
    // asked again below.
    std::optional<std::size_t> topic;
    if (request->start == help::HelpStart::Context)
        topic = help::find_topic(*read.document, request->context);
    // The document is moved into the window here, which is why the topic had to be looked up
    // before.
    help::HelpWindow window(std::move(*read.document));
    if (topic) {
        window.show_topic(*topic);
    } else if (request->start == help::HelpStart::Context) {
        // The contents instead, and a word why.
        const QString number = QString::number(request->context);
        // The window already shows its first topic from construction; show_topic would clear this
        // note if it were called later.
        window.set_note(
            QStringLiteral("Topic %1 is not in this help file. / Thema %1 ist nicht in dieser Hilfedatei.")
                .arg(number));
    }
    window.show();
    // Runs until the window is closed, as Qt quits by default with its last window.
    return app.exec();
}
