// The viewer's real dialogs on the desktop backend (offscreen platform).

#include <gtest/gtest.h>

#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "platform/message_queue.h"
#include "platform/qt/backend.h"
#include "platform/screen.h"
#include "tests/platform/qt/qt_user.h"
#include "viewer/shell/control_ids.h"
#include "viewer/shell/dialog_layout.h"
#include "viewer/shell/panel_fields.h"

namespace viewer {
namespace {

using namespace platform::qt_test;
using platform::ControlKind;
using platform::EventKind;

// Builds the viewer's dialogs on the desktop backend and holds the real widgets against the rows
// of dialog_layout, then types, clicks and closes as a user would. A test takes a Program from
// program_in, calls build_dialog and reaches each control by dialog and id through dialog_control.
// What is done to a widget comes back as events in the platform's queue, so a test drains or reads
// that queue and checks the result. Each test destroys the dialogs it built before the next ones
// are made.
struct Language {
    const char* name;
    bool german;
};
constexpr Language languages[] = {{"English", false}, {"German", true}};

// All but the language flag and the version line keeps the defaults of Program, so both languages
// start from the same state.
Program program_in(bool german)
{
    Program program;
    program.option_flags.set(viewer::OptionFlag::german, german);
    program.version_line = "Version 1.01e, last update 12.12.1996 14:32:00";
    return program;
}

// The ampersand marks the shortcut letter and is not drawn; measured along with the text, "&Load"
// would come out one character too wide.
QString without_mnemonic(const std::string& caption)
{
    QString text = QString::fromStdString(caption);
    text.remove(QLatin1Char('&'));
    return text;
}

// Why a caption does not fit its control, or an empty text when it does.
std::string misfit(const ControlRow& row, QWidget* widget)
{
    const QFontMetrics metrics(widget->font());
    const QString text = without_mnemonic(row.caption);
    const int w = row.rect.width;
    const int h = row.rect.height;
    switch (row.kind) {
    case ControlKind::Text:
    case ControlKind::TextCentred:
    case ControlKind::TextRight: {
        // The text is wrapped at the control's width in a box far higher than needed, so the
        // height found is that of all its lines. A single word wider than the control shows up as
        // too great a width.
        const QRect needed = metrics.boundingRect(QRect(0, 0, w, 10000), Qt::TextWordWrap, text);
        if (needed.width() > w || needed.height() > h)
            return "needs " + std::to_string(needed.width()) + " x " + std::to_string(needed.height());
        return {};
    }
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
    case ControlKind::OwnerDrawnButton: {
        // The bevel and a few pixels of air on either side.
        const int needed = metrics.horizontalAdvance(text) + 12;
        // A caption 60 pixels wide needs a button of 72, and the height has to leave 4 pixels over
        // the font's own.
        if (needed > w || metrics.height() + 4 > h)
            return "needs width " + std::to_string(needed);
        return {};
    }
    case ControlKind::Radio: {
        // The caption is drawn beside the mark, in what the style leaves of the button.
        QStyleOptionButton option;
        // Gives the option the widget's state, font and size, so that the style computes the room
        // for this very button.
        option.initFrom(widget);
        option.text = text;
        const QRect room = widget->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, widget);
        const int needed = metrics.horizontalAdvance(text);
        if (needed > room.width() || metrics.height() > h)
            return "needs width " + std::to_string(needed) + " of " + std::to_string(room.width());
        return {};
    }
    case ControlKind::GroupBox: {
        // Only the width counts for a frame's title: 100 pixels of text need a box of 116.
        const int needed = metrics.horizontalAdvance(text) + 16;
        return needed > w ? "needs width " + std::to_string(needed) : std::string();
    }
    // Other kinds are not measured and count as fitting.
    default: return {};
    }
}

TEST(QtPanel, EveryCaptionOfEveryDialogFitsItsControl)
{
    const DialogKind kinds[] = {DialogKind::ControlPanel, DialogKind::ViewMenu, DialogKind::TuneDialog,
                                DialogKind::InfoDialog};
    for (const Language& language : languages) {
        for (const DialogKind kind : kinds) {
            SCOPED_TRACE(std::string(language.name) + " dialog " +
                         std::to_string(viewer::window_number(kind)));
            Program program = program_in(language.german);
            // The same title goes to build_dialog and to dialog_layout, so the rows measured
            // describe the dialog that was built.
            const std::string title = "Rot/Grün abstimmen|Tune red/green";
            build_dialog(program, kind, title);
            const DialogLayout layout =
                dialog_layout(kind, language.german, platform::screen_size(), program, title);
            for (const ControlRow& row : layout.controls) {
                if (row.caption.empty() || row.kind == ControlKind::InfoEdit)
                    continue;
                QWidget* w = widget(dialog_control(program, kind, row.id));
                ASSERT_NE(w, nullptr) << row.id;
                // The reason is compared with an empty text, so a failure prints the size needed.
                // The loop goes on, and one run lists every caption that does not fit.
                EXPECT_EQ(misfit(row, w), "") << "control " << row.id << " \"" << row.caption << "\"";
            }
            destroy_dialog(program, kind);
        }
    }
}

// The expected tab order is the order of the layout rows that have tab_stop set, so moving a row
// in the layout moves it here too.
TEST(QtPanel, ThePanelHasEveryControlAtItsGeometryAndTabsInItsOrder)
{
    for (const Language& language : languages) {
        SCOPED_TRACE(language.name);
        Program program = program_in(language.german);
        build_dialog(program, DialogKind::ControlPanel, "");
        const platform::Size screen = platform::screen_size();
        const DialogLayout layout =
            dialog_layout(DialogKind::ControlPanel, language.german, screen, program, "");
        QWidget* panel = widget(program.dialogs[slot(DialogKind::ControlPanel)]);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->windowTitle(), QStringLiteral("Orbelo"));
        // QWidget::geometry leaves out the window frame, so the outer corner moves in by 4 and 23
        // pixels: with the outer corner at 100, 50 the panel has to lie at 104, 73.
        EXPECT_EQ(panel->geometry(), QRect(layout.outer.x + 4, layout.outer.y + 23, 586, 403));

        std::vector<int> tab_stops;
        for (const ControlRow& row : layout.controls) {
            SCOPED_TRACE(row.id);
            QWidget* w = widget(dialog_control(program, DialogKind::ControlPanel, row.id));
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->parentWidget(), panel);
            // A combo box is expected to be 23 pixels high whatever height its row gives.
            const int height = row.kind == ControlKind::Combo ? 23 : row.rect.height;
            EXPECT_EQ(w->geometry(), QRect(row.rect.x, row.rect.y, row.rect.width, height));
            // The panel itself is not shown until further down, so visibility is asked relative to
            // it.
            EXPECT_TRUE(w->isVisibleTo(panel));
            if (row.tab_stop)
                tab_stops.push_back(row.id);
        }

        show_and_activate(program.dialogs[slot(DialogKind::ControlPanel)]);
        EXPECT_EQ(platform::focused_window(),
                  dialog_control(program, DialogKind::ControlPanel, panel::orbelo));
        std::vector<int> visited;
        // The focus is noted before each Tab. With n tab stops this notes n controls, and the last
        // Tab has to lead back to the first.
        for (std::size_t i = 0; i < tab_stops.size(); ++i) {
            // A focus on anything but a tab stop adds nothing, so the list comes out short and the
            // comparison below fails.
            for (const int id : tab_stops)
                if (platform::focused_window() == dialog_control(program, DialogKind::ControlPanel, id))
                    visited.push_back(id);
            press_tab();
        }
        EXPECT_EQ(visited, tab_stops);
        EXPECT_EQ(platform::focused_window(),
                  dialog_control(program, DialogKind::ControlPanel, panel::orbelo))
            << "Tab wraps around";
        // Moving the focus leaves notifications in the queue, which the next language's round or a
        // later test would otherwise read.
        drain(window_id::panel);
        destroy_dialog(program, DialogKind::ControlPanel);
    }
}

class QtShownPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        build_dialog(program_, DialogKind::ControlPanel, "");
        show_and_activate(program_.dialogs[slot(DialogKind::ControlPanel)]);
        // Throws away what showing the panel put into the queue, so that a test's expected events
        // start from nothing.
        drain(window_id::panel);
    }
    void TearDown() override { destroy_dialog(program_, DialogKind::ControlPanel); }
    platform::WindowHandle control(int id) const
    {
        return dialog_control(program_, DialogKind::ControlPanel, id);
    }

    // Made before SetUp runs and gone only after TearDown, so the dialog never outlives the
    // program it was built for.
    Program program_ = program_in(false);
};

TEST_F(QtShownPanel, TypingIntoTheSizeFieldStoresEachKeystroke)
{
    platform::set_focus(control(panel::object_size));
    // Taking the focus posts a notification of its own; it is removed here so that the count below
    // is of keystrokes alone.
    EXPECT_EQ(drain(window_id::panel), (std::vector<Seen>{{note, panel::object_size}}))
        << "the field got the focus";
    type_text(control(panel::object_size), "123");
    int notifications = 0;
    std::vector<double> stored;
    // Without waiting, an empty queue answers with an event of kind None, which ends the loop.
    for (platform::Event e = platform::next_event(platform::Wait::No); e.kind != EventKind::None;
         e = platform::next_event(platform::Wait::No)) {
        ASSERT_EQ(e.kind, EventKind::ControlNotification);
        ASSERT_EQ(e.control_id, panel::object_size);
        ++notifications;
        // The typing is over before the first notification is handled, so what is checked is one
        // notification for each character and the final value, not the steps 1 and 12.
        run_field_command(program_, e.control_id);
    }
    EXPECT_EQ(notifications, 3);
    EXPECT_EQ(program_.view.object_size, 123);
    EXPECT_EQ(platform::window_text(control(panel::object_size)), "123");
}

TEST_F(QtShownPanel, ClickingStereoOffChecksItAndClearsOnlyStereoOn)
{
    // One button of each of four pairs is set, so a click that cleared more than its own partner
    // would show in the other three.
    for (const int id : {panel::stereo_on, panel::black_background, panel::red_green, panel::radii_on})
        platform::set_checked(control(id), true);
    click(control(panel::stereo_off));
    EXPECT_EQ(drain(window_id::panel), (std::vector<Seen>{{note, panel::stereo_off}}));
    EXPECT_TRUE(platform::is_checked(control(panel::stereo_off)));
    EXPECT_FALSE(platform::is_checked(control(panel::stereo_on)));
    for (const int id : {panel::black_background, panel::red_green, panel::radii_on})
        EXPECT_TRUE(platform::is_checked(control(id))) << id;
    for (const int id : {panel::white_background, panel::red_blue, panel::radii_off})
        EXPECT_FALSE(platform::is_checked(control(id))) << id;
}

TEST_F(QtShownPanel, TheCloseBoxAsksAndThePanelStays)
{
    close_box(program_.dialogs[slot(DialogKind::ControlPanel)]);
    // SetUp has emptied the queue, so the first event has to be the request itself.
    const platform::Event e = platform::next_event(platform::Wait::UntilEvent);
    EXPECT_EQ(e.kind, EventKind::CloseRequest);
    EXPECT_EQ(e.dialog, window_id::panel);
    EXPECT_EQ(e.window, program_.dialogs[slot(DialogKind::ControlPanel)]);
    // Closing only posts the request. The window stays until the program destroys it, as TearDown
    // does here.
    EXPECT_TRUE(platform::window_exists(program_.dialogs[slot(DialogKind::ControlPanel)]));
    EXPECT_TRUE(widget(program_.dialogs[slot(DialogKind::ControlPanel)])->isVisible());
}

}  // namespace
}  // namespace viewer
