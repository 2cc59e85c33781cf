// The help viewer: the project's own program `orbelo-help` beside this one,
// started as a separate process that outlives its caller. Its command line is
//   orbelo-help FILE contents
//   orbelo-help FILE context NUMBER

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include "platform/help_viewer.h"
#include "platform/qt/backend.h"

namespace platform {

using namespace qt;

bool start_help_viewer(WindowHandle, std::string_view help_file, HelpCommand command, unsigned long data)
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
    return QProcess::startDetached(viewer.absoluteFilePath(), arguments);
}

}  // namespace platform
