// The help window on Qt's offscreen platform, driven by the help viewer's
// browser: the topic list, the page shown and stepping through a slide show
// with Back and Next.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include "help/help_browser.h"
#include "help/help_file.h"

namespace help {
namespace {

// Drives a help browser and checks its window through child widgets looked up by type and object
// name. The application has to exist before any widget, so each test calls app() first, directly
// or through the fixture's SetUp. A test parses help text or reads a shipped file, moves the
// document into a HelpBrowser and finds the top-level "help-window". It then acts through the
// browser, the buttons, the list or the keyboard and compares headings, page text, focus or
// geometry.
QApplication& app()
{
    // QApplication takes argc by reference and needs it and argv for as long as it lives, so all
    // three are static.
    static int argc = 1;
    static char name[] = "help_window_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        // Qt picks its platform plugin while the application is constructed, so the variable has
        // to be set first.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return new QApplication(argc, argv);
    }();
    return *application;
}

// The first topic has no #PAGE mark, the second has three. The tests address topics by position
// from 0, not by the number after #TOPIC: show_topic(1) is the slide show numbered 13.
constexpr const char* help_text =
    "#TITLE Orbelo help\n"
    "#TOPIC 1 Contents\nAll topics.\n"
    "#TOPIC 13 Slide show\n#PAGE One\nFirst.\n#PAGE Two\nSecond.\n#PAGE Three\nThird.\n";

class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app();
        HelpParseResult read = parse_help_text(help_text);
        ASSERT_TRUE(read.document) << read.error;
        // The document is moved into the browser, so read.document holds nothing of use from here
        // on.
        browser_ = std::make_unique<HelpBrowser>(std::move(*read.document));
        // The window is found by its object name among the top-level widgets. The fixture keeps a
        // plain pointer and does not delete it.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("help-window"))
                window_ = top;
        ASSERT_NE(window_, nullptr);
        window_->show();
    }
    // findChild gives nullptr unless both the type and the name match, so renaming a widget in the
    // window means changing the names used here.
    template <typename T>
    T* part(const char* name) const
    {
        return window_->findChild<T*>(QString::fromLatin1(name));
    }
    QString heading() const { return part<QLabel>("heading")->text(); }
    QString text() const { return part<QTextBrowser>("text")->toPlainText(); }

    std::unique_ptr<HelpBrowser> browser_;
    QWidget* window_ = nullptr;
};

TEST_F(HelpWindowTest, OpensAtTheContentsWithoutStepper)
{
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Orbelo help"));
    EXPECT_EQ(heading(), QStringLiteral("Contents"));
    EXPECT_EQ(text(), QStringLiteral("All topics."));
    EXPECT_EQ(part<QListWidget>("topics")->count(), 2);
    EXPECT_EQ(part<QListWidget>("topics")->currentRow(), 0);
    // isVisibleTo tells whether the button would show with its window, so the answer does not
    // depend on the window being on screen.
    EXPECT_FALSE(part<QPushButton>("next")->isVisibleTo(window_));
}

TEST_F(HelpWindowTest, StepsThroughTheSlideShow)
{
    browser_->show_topic(1);
    QPushButton* back = part<QPushButton>("back");
    QPushButton* next = part<QPushButton>("next");
    EXPECT_EQ(part<QListWidget>("topics")->currentRow(), 1);
    EXPECT_TRUE(next->isVisibleTo(window_));
    EXPECT_EQ(heading(), QStringLiteral("One"));
    EXPECT_FALSE(back->isEnabled());
    EXPECT_EQ(part<QLabel>("page-number")->text(), QStringLiteral("Page 1 / 3"));

    // Two clicks lead from One over Two to Three, where the button has to go disabled.
    next->click();
    next->click();
    EXPECT_EQ(heading(), QStringLiteral("Three"));
    EXPECT_EQ(text(), QStringLiteral("Third."));
    EXPECT_FALSE(next->isEnabled());
    browser_->next_page();  // past the end: stays
    EXPECT_EQ(browser_->current_page(), 2u);

    back->click();
    EXPECT_EQ(heading(), QStringLiteral("Two"));
    EXPECT_TRUE(next->isEnabled());
}

TEST_F(HelpWindowTest, ChoosingATopicInTheListShowsItsFirstPage)
{
    browser_->show_topic(1);
    // Leaves the slide show on its second page, so that coming back to it below shows whether it
    // starts at page 0 again.
    browser_->next_page();
    part<QListWidget>("topics")->setCurrentRow(0);
    EXPECT_EQ(browser_->current_topic(), 0u);
    part<QListWidget>("topics")->setCurrentRow(1);
    EXPECT_EQ(browser_->current_page(), 0u);
    EXPECT_EQ(heading(), QStringLiteral("One"));
}

// Regression: the focus of a button disabled at the end of a slide show went
// on to the topic list, not to the other button.
TEST_F(HelpWindowTest, TheKeyboardStepsOnWhereAButtonGoesDisabled)
{
    window_->activateWindow();
    // A widget has the keyboard focus only in the active window, so the focus checks below mean
    // nothing before this succeeds.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    browser_->show_topic(1);
    QPushButton* back = part<QPushButton>("back");
    QPushButton* next = part<QPushButton>("next");
    QTest::keyClick(window_, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(heading(), QStringLiteral("Two"));
    QTest::keyClick(window_, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(heading(), QStringLiteral("One"));

    // The keys have led back to page One. The second click reaches Three and disables the button
    // while it holds the focus.
    next->setFocus();
    next->click();
    next->click();
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(back->hasFocus()) << "Next, disabled at the last page, hands the focus to Back";
    back->click();
    back->click();
    EXPECT_TRUE(next->hasFocus()) << "and Back at the first page to Next";
}

// Returns the first top-level window of that name, already shown, or nullptr. It cannot tell two
// help windows apart, so callers keep one browser alive at a time.
QWidget* shown_help_window()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("help-window")) {
            top->show();
            return top;
        }
    return nullptr;
}

// The German contents page needed a horizontal scroll bar: its table of
// topics was wider than the page.
TEST(ShippedHelpPages, NeedNoHorizontalScrollBar)
{
    app();
    for (const char* name : {"Vuvidiv.avu", "Voduvud.eru"}) {
        SCOPED_TRACE(name);
        HelpParseResult read = read_help_file(std::filesystem::path(ORBELO_SOURCE_DIR) / "dist" / name);
        ASSERT_TRUE(read.document);
        // A copy, because the loops below still need the topics and pages after the original has
        // been moved into the browser.
        HelpDocument document = *read.document;
        HelpBrowser browser(std::move(*read.document));
        QWidget* window = shown_help_window();
        ASSERT_NE(window, nullptr);
        auto* text = window->findChild<QTextBrowser*>(QStringLiteral("text"));
        for (std::size_t topic = 0; topic < document.topics.size(); ++topic) {
            for (std::size_t page = 0; page < document.topics[topic].pages.size(); ++page) {
                SCOPED_TRACE(document.topics[topic].title + ", page " + std::to_string(page + 1));
                browser.show_topic(topic);
                browser.show_page(page);
                // Lets pending layout work run, so that the scroll range read next belongs to the
                // page just chosen.
                QApplication::processEvents();
                // The maximum is 0 when the content is no wider than the view and there is nothing
                // to scroll to.
                EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0);
            }
        }
    }
}

// Started from the panel, the help window opened in the screen's corner.
TEST(HelpWindowPlacement, CentredOnTheWindowItWasOpenedFrom)
{
    app();
    struct Case {
        const char* name;
        const char* caller;  // the frame of the caller's window, as the viewer hands it over
        QPoint centre;
    };
    // The frame is x, y, width and height: "20,50,760,500" has its centre at 20 + 380 = 400 and 50
    // + 250 = 300. A negative centre marks a case that checks only that the window lies on the
    // screen.
    const Case cases[] = {
        {"the panel in the middle", "20,50,760,500", QPoint(400, 300)},
        {"the panel near the corner: the window stays on the screen", "0,0,100,80", QPoint(-1, -1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the browser is made, because each case expects a placement of its own.
        setenv("ORBELO_HELP_CALLER_FRAME", c.caller, 1);
        HelpParseResult read = parse_help_text(help_text);
        ASSERT_TRUE(read.document);
        HelpBrowser browser(std::move(*read.document));
        QWidget* window = shown_help_window();
        ASSERT_NE(window, nullptr);
        const QRect frame = window->frameGeometry();
        const QRect screen = window->screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y();
        if (c.centre.x() >= 0) {
            // QRect::center works in whole pixels, so an even width or height can put the centre
            // one pixel off.
            EXPECT_LE(std::abs(frame.center().x() - c.centre.x()), 1);
            EXPECT_LE(std::abs(frame.center().y() - c.centre.y()), 1);
        }
    }
    // The environment belongs to the whole process; a frame left here would reach the tests that
    // run later.
    unsetenv("ORBELO_HELP_CALLER_FRAME");
}

}  // namespace
}  // namespace help
