// The file chooser: Qt's own dialog, the same on every desktop.

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QStringList>

#include "platform/file_chooser.h"
#include "platform/qt/backend.h"

namespace platform {

using namespace qt;

namespace {

// "*.3D;*.3DL" becomes "*.3D *.3DL".
QString joined_patterns(const std::string& patterns)
{
    QStringList list = to_qt(patterns).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& pattern : list)
        pattern = pattern.trimmed();
    list.removeAll(QString());
    if (list.isEmpty())
        list << QStringLiteral("*");
    return list.join(QLatin1Char(' '));
}

// "*.3D;*.3DL" becomes the filter "*.3D *.3DL (*.3D *.3DL)"; a named one
// "Meshes (*.obj *.stl)".
QString name_filter(const QString& name, const std::string& patterns)
{
    const QString joined = joined_patterns(patterns);
    return (name.isEmpty() ? joined : name) + QStringLiteral(" (") + joined + QLatin1Char(')');
}

// Qt's chooser, except that a directory's name typed into the name field and
// taken opens the directory with the field emptied. Where any name may be
// chosen, Qt keeps the name there, and the name typed next would run on from
// it. Every way of taking a name (Enter, the button, the completion list)
// comes through accept().
class FileChooser final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QDir shown = directory();
        QLineEdit* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QString typed = name ? name->text().trimmed() : QString();
        QFileDialog::accept();
        if (!name || !isVisible() || typed.isEmpty() || directory() == shown)
            return;
        const QFileInfo named(QDir::isAbsolutePath(typed) ? typed : shown.filePath(typed));
        if (named.isDir() && QDir(named.absoluteFilePath()) == directory())
            name->clear();
    }
};

}  // namespace

std::string choose_file(const FileChooserRequest& request)
{
    application();
    FileChooser chooser(owner_window(request.owner), to_qt(request.title));
    chooser.setWindowModality(Qt::ApplicationModal);
    // The file need not exist, and an existing one is replaced without asking.
    chooser.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    chooser.setFileMode(QFileDialog::AnyFile);
    chooser.setAcceptMode(request.for_saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Patterns match whatever the case of the name.
    chooser.setFilter(chooser.filter() & ~QDir::CaseSensitive);
    QStringList filters{name_filter(QString(), request.filter)};
    for (const NamedFileFilter& more : request.more_filters)
        filters << name_filter(to_qt(more.name), more.patterns);
    chooser.setNameFilters(filters);
    chooser.setDirectory(request.directory.empty() ? QDir::currentPath() : to_qt(request.directory));
    if (!request.proposed_name.empty())
        chooser.selectFile(to_qt(request.proposed_name));
    if (chooser.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = chooser.selectedFiles();
    return chosen.isEmpty() ? std::string() : from_qt(chosen.first());
}

}  // namespace platform
