// The file chooser: Qt's own dialog, the same on every desktop.

#include <QDir>
#include <QFileDialog>
#include <QStringList>

#include "platform/file_chooser.h"
#include "platform/qt/backend.h"

namespace platform {

using namespace qt;

namespace {

// "*.3D;*.3DL" becomes the filter "*.3D *.3DL (*.3D *.3DL)".
QString name_filter(const std::string& patterns)
{
    QStringList list = to_qt(patterns).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& pattern : list)
        pattern = pattern.trimmed();
    list.removeAll(QString());
    if (list.isEmpty())
        list << QStringLiteral("*");
    const QString joined = list.join(QLatin1Char(' '));
    return joined + QStringLiteral(" (") + joined + QLatin1Char(')');
}

}  // namespace

std::string choose_file(const FileChooserRequest& request)
{
    application();
    QFileDialog chooser(owner_window(request.owner), to_qt(request.title));
    chooser.setWindowModality(Qt::ApplicationModal);
    // The file need not exist, and an existing one is replaced without asking.
    chooser.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    chooser.setFileMode(QFileDialog::AnyFile);
    chooser.setAcceptMode(request.for_saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Patterns match whatever the case of the name.
    chooser.setFilter(chooser.filter() & ~QDir::CaseSensitive);
    chooser.setNameFilter(name_filter(request.filter));
    chooser.setDirectory(QDir::currentPath());
    if (!request.proposed_name.empty())
        chooser.selectFile(to_qt(request.proposed_name));
    if (chooser.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = chooser.selectedFiles();
    return chosen.isEmpty() ? std::string() : from_qt(chosen.first());
}

}  // namespace platform
