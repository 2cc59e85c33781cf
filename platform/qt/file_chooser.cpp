// The file chooser: Qt's own dialog, the same on every desktop.

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QTreeView>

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
//
// Qt reads a typed name holding double quotes as a list of quoted names
// (`"a" "b"`) and takes a part of it; such a name is taken here as typed.
class FileChooser final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    bool confirm_overwrite = false;
    QString taken_as_typed;

    void accept() override
    {
        const QDir shown = directory();
        QLineEdit* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QString typed = name ? name->text().trimmed() : QString();
        if (typed.contains(QLatin1Char('"'))) {
            take_as_typed(shown, name->text());
            return;
        }
        QFileDialog::accept();
        if (!name || !isVisible() || typed.isEmpty() || directory() == shown)
            return;
        const QFileInfo named(QDir::isAbsolutePath(typed) ? typed : shown.filePath(typed));
        if (named.isDir() && QDir(named.absoluteFilePath()) == directory())
            name->clear();
    }

private:
    void take_as_typed(const QDir& shown, const QString& typed)
    {
        const QFileInfo named(QDir::isAbsolutePath(typed) ? typed : shown.filePath(typed));
        if (named.isDir()) {
            setDirectory(named.absoluteFilePath());
            if (QLineEdit* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->clear();
            return;
        }
        // The question and its words are the ones QFileDialog asks itself.
        if (confirm_overwrite && named.exists() &&
            QMessageBox::warning(
                this, windowTitle(),
                QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(named.fileName()),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
        taken_as_typed = named.absoluteFilePath();
        QDialog::accept();
    }
};

// Wide and tall enough that the Size, Type and Date Modified columns show
// their texts whole, with the name column taking what is left.
void size_for_columns(QFileDialog& chooser)
{
    chooser.resize(chooser.sizeHint().expandedTo(QSize(860, 500)));
    if (auto* files = chooser.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = files->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

}  // namespace

std::string choose_file(const FileChooserRequest& request)
{
    application();
    FileChooser chooser(owner_window(request.owner), to_qt(request.title));
    chooser.setWindowModality(Qt::ApplicationModal);
    // The file need not exist; an existing one is replaced without asking
    // unless the caller wants the question.
    chooser.setOptions(request.confirm_overwrite
                           ? QFileDialog::DontUseNativeDialog
                           : QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    chooser.confirm_overwrite = request.confirm_overwrite;
    chooser.setFileMode(QFileDialog::AnyFile);
    chooser.setAcceptMode(request.for_saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Patterns match whatever the case of the name.
    chooser.setFilter(chooser.filter() & ~QDir::CaseSensitive);
    QStringList filters{name_filter(QString(), request.filter)};
    for (const NamedFileFilter& more : request.more_filters)
        filters << name_filter(to_qt(more.name), more.patterns);
    chooser.setNameFilters(filters);
    const QString start = to_qt(request.directory);
    chooser.setDirectory(!start.isEmpty() && QFileInfo(start).isDir() ? start : QDir::currentPath());
    size_for_columns(chooser);
    if (!request.proposed_name.empty())
        chooser.selectFile(to_qt(request.proposed_name));
    if (chooser.exec() != QDialog::Accepted)
        return {};
    if (!chooser.taken_as_typed.isEmpty())
        return from_qt(chooser.taken_as_typed);
    const QStringList chosen = chooser.selectedFiles();
    return chosen.isEmpty() ? std::string() : from_qt(chosen.first());
}

}  // namespace platform
