// The program's icon for its windows, from the pictures shipped with the
// program (beside it, or in the share folder of an installed one).
// (Apart from the backend's registry, so that the help viewer can use it.)

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

#include "platform/qt/backend.h"
#include "platform/shipped_files.h"

namespace platform::qt {

void use_program_icon()
{
    QIcon icon;
    for (const std::string& folder :
         shipped_file_folders(QCoreApplication::applicationDirPath().toStdString())) {
        const QString directory = QString::fromStdString(folder);
        for (const int size : {16, 32, 48, 64, 128, 256}) {
            const QString file = directory + QStringLiteral("/orbelo-%1.png").arg(size);
            if (QFileInfo(file).isFile())
                icon.addFile(file, QSize(size, size));
        }
        if (!icon.isNull())
            break;
    }
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
}

}  // namespace platform::qt
