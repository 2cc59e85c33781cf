// Modal message boxes without icon.

#include <QMessageBox>
#include <QPushButton>

#include "platform/message_box.h"
#include "platform/qt/backend.h"

namespace platform {

using namespace qt;

MessageAnswer message_box(WindowHandle owner, std::string_view text, std::string_view title,
                          MessageButtons buttons)
{
    application();
    QMessageBox box(owner_window(owner));
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(to_qt(title));
    box.setTextFormat(Qt::PlainText);
    QString message = to_qt(text);
    message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setText(message);
    box.setWindowModality(Qt::ApplicationModal);

    // The first button is the default one; Escape and the close box answer
    // Cancel or No, and OK where it is the only button.
    switch (buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        break;
    }
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok: return MessageAnswer::Ok;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    default: break;
    }
    switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::OkCancel: return MessageAnswer::Cancel;
    case MessageButtons::YesNo: return MessageAnswer::No;
    }
    return MessageAnswer::Ok;
}

}  // namespace platform
