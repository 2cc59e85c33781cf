// The file chooser: Qt's own dialog, the same on every desktop.

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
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

// Enter on a directory's name opens the directory and empties the field, so
// that the name typed next does not run on from it: where any name may be
// chosen, the chooser itself would keep the directory's name there.
class TypedDirectory final : public QObject {
public:
    TypedDirectory(QFileDialog& chooser, QLineEdit& name) : QObject(&name), chooser_(chooser), name_(name) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<const QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        const QString typed = name_.text().trimmed();
        if (typed.isEmpty())
            return false;
        const QString path = QDir::isAbsolutePath(typed) ? typed : chooser_.directory().filePath(typed);
        if (!QFileInfo(path).isDir())
            return false;
        chooser_.setDirectory(QDir::cleanPath(path));
        name_.clear();
        return true;
    }

private:
    QFileDialog& chooser_;
    QLineEdit& name_;
};

void forget_typed_directory(QFileDialog& chooser)
{
    if (auto* name = chooser.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->installEventFilter(new TypedDirectory(chooser, *name));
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
    forget_typed_directory(chooser);
    if (chooser.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = chooser.selectedFiles();
    return chosen.isEmpty() ? std::string() : from_qt(chosen.first());
}

}  // namespace platform
