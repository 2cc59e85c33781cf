// The help viewer: the project's own program `orbelo-help` beside this one,
// started as a separate process that outlives its caller. Its command line is
//   orbelo-help FILE contents
//   orbelo-help FILE context NUMBER
// The frame of the program's window the user is in goes along in the
// environment (ORBELO_HELP_CALLER_FRAME=x,y,width,height), so that the help
// window opens over its middle.

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QWidget>

#include "platform/help_viewer.h"
#include "platform/qt/backend.h"

namespace platform {

using namespace qt;

bool start_help_viewer(WindowHandle owner, std::string_view help_file, HelpCommand command,
                       unsigned long data)
{
    application();
    const QFileInfo viewer(QCoreApplication::applicationDirPath() + QStringLiteral("/orbelo-help"));
    if (!viewer.isFile() || !viewer.isExecutable())
        return false;
    QString file = to_qt(help_file);
    if (file.startsWith(QLatin1Char('-')))
        file.prepend(QStringLiteral("./"));
    QStringList arguments{file};
    if (command == HelpCommand::Context)
        arguments << QStringLiteral("context") << QString::number(data);
    else
        arguments << QStringLiteral("contents");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString caller_frame = QStringLiteral("ORBELO_HELP_CALLER_FRAME");
    environment.remove(caller_frame);
    if (const QWidget* caller = owner_window(owner, nullptr)) {
        const QRect frame = caller->frameGeometry();
        environment.insert(caller_frame, QStringLiteral("%1,%2,%3,%4")
                                             .arg(frame.x())
                                             .arg(frame.y())
                                             .arg(frame.width())
                                             .arg(frame.height()));
    }
    QProcess process;
    process.setProgram(viewer.absoluteFilePath());
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    return process.startDetached();
}

}  // namespace platform
