// The desktop alert on the offscreen platform: a frameless window above the
// others, one label per line, one button per caption, answered like a user.

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/alert.h"
#include "platform/qt/backend.h"

namespace platform {
namespace {

// Runs `act` on the alert as soon as it is open.
void when_alert_opens(std::function<void(QWidget*)> act)
{
    // A timer needs the application object, and qApp on the next line is null until it exists.
    qt::application();
    // ask_alert() does not return until it is answered, so the action cannot simply follow it. The
    // timer is started beforehand and fires inside the alert's own event loop.
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        // The timer may fire before the alert is on the screen; it then keeps running and looks
        // again 10 milliseconds later.
        if (!modal || !modal->isVisible())
            return;
        // Stopped before acting, so the action runs once even if it handles events itself. The
        // timer is inside its own signal here, so its deletion is put off.
        poll->stop();
        poll->deleteLater();
        act(modal);
    });
    poll->start(10);
}

// Buttons are numbered from 1, in the order of the captions. The result is null if there is no
// such button, which a test below uses to show that there is no fourth.
QPushButton* button(QWidget* box, int number)
{
    return box->findChild<QPushButton*>(QStringLiteral("alert-button-%1").arg(number));
}

struct AnswerCase {
    const char* name;
    // Counted from 1, like the answer in expected.
    int default_button;
    std::function<void(QWidget*)> act;
    int expected;
};

TEST(QtAlert, AnswersTheButtonPressed)
{
    const AnswerCase cases[] = {
        {"click second", 1, [](QWidget* b) { button(b, 2)->click(); }, 2},
        {"click first", 2, [](QWidget* b) { button(b, 1)->click(); }, 1},
        {"enter takes the default", 2,
         [](QWidget* b) {
             // Key presses go to the widget with the focus, as for a user; the alert itself gets
             // them if none has it.
             QWidget* focus = QApplication::focusWidget();
             QTest::keyClick(focus ? focus : b, Qt::Key_Return);
         },
         2},
        {"escape answers the default", 2, [](QWidget* b) { QTest::keyClick(b, Qt::Key_Escape); }, 2},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before ask_alert(), which would otherwise wait for an answer nobody gives.
        when_alert_opens(c.act);
        EXPECT_EQ(ask_alert(platform::AlertIcon::Stop,
                            "Please select language.|Bitte wählen Sie eine Sprache.", c.default_button,
                            "English|Deutsch"),
                  c.expected);
    }
}

TEST(QtAlert, ShowsEveryLineAndCaptionWithoutCaptionBarAboveAll)
{
    // Records that the lambda ran, because its checks would count for nothing if it never did.
    bool looked = false;
    when_alert_opens([&looked](QWidget* box) {
        looked = true;
        EXPECT_TRUE(box->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
        // Labels without text are left out, so the list holds just the lines of the message, split
        // at the "|".
        QStringList texts;
        for (const QLabel* label : box->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text();
        EXPECT_EQ(texts, (QStringList{QStringLiteral("First line."), QStringLiteral("Zweite Zeile.")}));
        ASSERT_NE(button(box, 1), nullptr);
        ASSERT_NE(button(box, 3), nullptr);
        EXPECT_EQ(button(box, 4), nullptr);
        EXPECT_EQ(button(box, 3)->text(), QStringLiteral("Three"));
        EXPECT_TRUE(button(box, 3)->isDefault());
        // Closes the alert, so that ask_alert() returns 3 to the check below.
        button(box, 3)->click();
    });
    EXPECT_EQ(ask_alert(platform::AlertIcon::Information, "First line.|Zweite Zeile.", 3, "One|Two|Three"),
              3);
    EXPECT_TRUE(looked);
}

}  // namespace
}  // namespace platform
