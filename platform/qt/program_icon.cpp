// The program's icon for its windows, from the pictures beside the program.
// (Apart from the backend's registry, so that the help viewer can use it.)

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

#include "platform/qt/backend.h"

namespace platform::qt {

void use_program_icon()
{
    QIcon icon;
    const QString directory = QCoreApplication::applicationDirPath();
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QString file = directory + QStringLiteral("/orbelo-%1.png").arg(size);
        if (QFileInfo(file).isFile())
            icon.addFile(file, QSize(size, size));
    }
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
}

}  // namespace platform::qt
