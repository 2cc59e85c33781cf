// Modal message boxes without icon.

#include <algorithm>

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include "platform/message_box.h"
#include "platform/qt/backend.h"

namespace platform {

using namespace qt;

namespace {

// A box as narrow as a short text ("Setup ready.") left the window manager
// room for two dots of its title; the box is made wide enough for the title
// beside the frame's buttons. QMessageBox keeps its own size, so the width
// goes in as a spacer of its layout.
void keep_title_readable(QMessageBox& box)
{
    QFont title_font = box.font();
    title_font.setBold(true);
    constexpr int frame_buttons = 140;  // icon and three buttons of a usual title bar
    const int wanted =
        std::min(QFontMetrics(title_font).horizontalAdvance(box.windowTitle()) + frame_buttons, 600);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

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
    keep_title_readable(box);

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
