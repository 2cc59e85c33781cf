// The modal one-line entry box.

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/input_box.h"
#include "platform/qt/backend.h"

namespace platform {

using namespace qt;

std::string input_box(WindowHandle owner, std::string_view title, std::string_view prompt,
                      std::string_view initial)
{
    application();
    QDialog box(owner_window(owner),
                Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    box.setWindowTitle(to_qt(title));
    box.setWindowModality(Qt::ApplicationModal);

    auto* text = new QLabel(to_qt(prompt), &box);
    text->setTextFormat(Qt::PlainText);
    // The prompt is a centred static text above the field.
    text->setAlignment(Qt::AlignHCenter);
    text->setWordWrap(true);
    auto* field = new QLineEdit(to_qt(initial), &box);
    // As wide as the prompt on one line, so that it does not break in the
    // middle of a phrase, unless the screen is narrower.
    int prompt_width = text->fontMetrics().horizontalAdvance(text->text()) + 8;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        prompt_width = std::min(prompt_width, screen->availableGeometry().width() * 4 / 5);
    field->setMinimumWidth(std::max(320, prompt_width));
    field->setCursorPosition(field->text().size());
    auto* ok = new QPushButton(QStringLiteral("&Ok"), &box);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);

    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(text);
    layout->addWidget(field);
    layout->addWidget(ok, 0, Qt::AlignRight);
    box.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = box.frameGeometry();
        frame.moveCenter(screen->geometry().center());
        box.move(frame.topLeft());
    }
    field->setFocus();
    // Whatever way the field gets the focus, nothing is selected and the
    // caret stands after the text.
    class CaretAtEnd final : public QObject {
    public:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::FocusIn) {
                auto* edit = static_cast<QLineEdit*>(watched);
                QTimer::singleShot(0, edit, [edit] {
                    edit->deselect();
                    edit->end(false);
                });
            }
            return false;
        }
    } caret_at_end;
    field->installEventFilter(&caret_at_end);
    // Closing the box (close box or Escape) answers nothing.
    if (box.exec() != QDialog::Accepted)
        return {};
    return from_qt(field->text());
}

}  // namespace platform
