// The desktop backend's boxes, choosers, program starts, pointer and frames
// on the offscreen platform; a modal dialog is answered from a timer, the way
// a user would answer it.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/clock.h"
#include "platform/colour_chooser.h"
#include "platform/colour_preview.h"
#include "platform/file_chooser.h"
#include "platform/help_viewer.h"
#include "platform/input_box.h"
#include "platform/interface_language.h"
#include "platform/message_box.h"
#include "platform/mouse.h"
#include "platform/present_frame.h"
#include "platform/program_start.h"
#include "tests/platform/qt/qt_user.h"

namespace platform {
namespace {

using namespace qt_test;
namespace fs = std::filesystem;

// Puts environment variables back as they were when it goes.
class SavedEnvironment {
public:
    // Reads the values at once, so the object has to be made before the first setenv. The values
    // are copied, because a later setenv may change the memory getenv points to.
    SavedEnvironment(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            saved_.push_back({name, value != nullptr, value ? value : ""});
        }
    }
    ~SavedEnvironment()
    {
        for (const Saved& s : saved_) {
            // A variable that was unset is removed again, not set to an empty text: a program can
            // tell the two apart.
            if (s.was_set)
                setenv(s.name.c_str(), s.value.c_str(), 1);
            else
                unsetenv(s.name.c_str());
        }
    }

private:
    struct Saved {
        std::string name;
        bool was_set;
        std::string value;
    };
    std::vector<Saved> saved_;
};

// Runs `answer` on the modal dialog as soon as it is open.
void when_modal_opens(std::function<void(QWidget*)> answer)
{
    // A modal dialog blocks its caller but runs an event loop, in which this timer fires. So this
    // has to be called before the call that opens the dialog. The timer belongs to the application
    // and goes with it if no dialog ever opens.
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        // Not open yet: the timer tries again 10 ms later.
        if (!modal || !modal->isVisible())
            return;
        // Stopped before the answer runs, because the answer may run the event loop itself and
        // would then be called a second time. The deletion is put off, since the function now
        // running belongs to a connection of this very timer.
        poll->stop();
        poll->deleteLater();
        answer(modal);
    });
    poll->start(10);
}

// The key goes to the focused widget when that lies inside the target, such as a button of a
// message box, and otherwise to the target itself.
void press_key(QWidget* target, Qt::Key key)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && target->isAncestorOf(focus) ? focus : target, key);
}

class QtServices : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fresh directory to work in, in this process only.
        directory_ = fs::temp_directory_path() /
                     ("orbelo-qt-" + std::to_string(QCoreApplication::applicationPid()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(directory_);
        // The owner is shown and active before a test begins, so that the boxes have a real window
        // to belong to and the focus starts there.
        owner_ = create_window(0, WindowStyle::Dialog, "Owner", {40, 40, 308, 227});
        show_and_activate(owner_);
    }
    void TearDown() override
    {
        destroy_window(owner_);
        fs::remove_all(directory_);
    }

    // The stream lives for this one statement, so the file is closed and complete on return. An
    // existing file is replaced.
    void write_file(const fs::path& path, const std::string& text) const { std::ofstream(path) << text; }
    // A shell script that writes its arguments, one a line, to `record`.
    void write_recorder(const fs::path& path, const fs::path& record) const
    {
        // The script writes to a ".part" file and renames it when done. wait_for looks only for
        // the file's existence, so it would otherwise be able to read half a record. The arguments
        // "a b" and "c" give the lines "a b" and "c", which shows where one ended.
        write_file(path, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record.string() +
                             ".part'\nmv '" + record.string() + ".part' '" + record.string() + "'\n");
        // The file needs the right to be executed, or it could not be started as a program.
        fs::permissions(path, fs::perms::owner_all);
    }
    // What a recorder wrote, once it has run (a started program runs on its own).
    std::string wait_for(const fs::path& record) const
    {
        // Waits for at most 500 times 10 ms, five seconds. If the file never comes, the stream
        // does not open and the answer is an empty text.
        for (int i = 0; i < 500 && !fs::exists(record); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(record);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path directory_;
    WindowHandle owner_;
};

TEST_F(QtServices, MessageBoxesHaveNoIconAndAnswerTheButtonPressed)
{
    struct Case {
        const char* name;
        MessageButtons buttons;
        // Runs inside the box's own event loop, while message_box is still waiting for its answer.
        std::function<void(QMessageBox*)> act;
        MessageAnswer expected;
    };
    const Case cases[] = {
        {"Enter on OK", MessageButtons::Ok, [](QMessageBox* b) { press_key(b, Qt::Key_Return); },
         MessageAnswer::Ok},
        {"Escape on OK alone", MessageButtons::Ok, [](QMessageBox* b) { press_key(b, Qt::Key_Escape); },
         MessageAnswer::Ok},
        {"Enter takes the first button", MessageButtons::OkCancel,
         [](QMessageBox* b) { press_key(b, Qt::Key_Return); }, MessageAnswer::Ok},
        {"Escape cancels", MessageButtons::OkCancel, [](QMessageBox* b) { press_key(b, Qt::Key_Escape); },
         MessageAnswer::Cancel},
        {"Yes by Enter", MessageButtons::YesNo, [](QMessageBox* b) { press_key(b, Qt::Key_Return); },
         MessageAnswer::Yes},
        {"No clicked", MessageButtons::YesNo, [](QMessageBox* b) { b->button(QMessageBox::No)->click(); },
         MessageAnswer::No},
        {"the close box says No", MessageButtons::YesNo, [](QMessageBox* b) { b->close(); },
         MessageAnswer::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString seen_text;
        QString seen_title;
        // Starts as an icon other than the one expected, so the check below cannot pass if the
        // function never ran.
        QMessageBox::Icon seen_icon = QMessageBox::Warning;
        QWidget* seen_parent = nullptr;
        // The references stay valid, because message_box returns only after the box has been
        // answered and this scope is left later still.
        when_modal_opens([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            seen_text = box->text();
            seen_title = box->windowTitle();
            seen_icon = box->icon();
            seen_parent = box->parentWidget();
            c.act(box);
        });
        // The line end goes in as \r\n and has to arrive in the box as a single \n. The umlaut
        // shows that the text is taken as UTF-8.
        EXPECT_EQ(message_box(owner_, "Zeile 1\r\nLine 2 ä", "Fehler", c.buttons), c.expected);
        EXPECT_EQ(seen_text, QStringLiteral("Zeile 1\nLine 2 ä"));
        EXPECT_EQ(seen_title, QStringLiteral("Fehler"));
        EXPECT_EQ(seen_icon, QMessageBox::NoIcon);
        EXPECT_EQ(seen_parent, widget(owner_));
    }
}

// Commands disable their window while they ask; what they ask must still take input.
TEST_F(QtServices, BoxesOfADisabledWindowTakeInput)
{
    // The owner stays disabled while three boxes open one after the other; it is enabled again
    // only after the last check.
    enable_window(owner_, false);
    // One entry for each box, all false at first, so a box that never opened counts as one that
    // takes no input.
    bool enabled[3] = {};
    when_modal_opens([&](QWidget* box) {
        enabled[0] = box->isEnabled();
        press_key(box, Qt::Key_Return);
    });
    EXPECT_EQ(message_box(owner_, "t", "T", MessageButtons::YesNo), MessageAnswer::Yes);
    when_modal_opens([&](QWidget* box) {
        enabled[1] = box->isEnabled();
        // Ends the chooser without a choice. Its result does not matter here, only whether it was
        // enabled.
        static_cast<QDialog*>(box)->reject();
    });
    choose_file({owner_, "Laden", "*.3DL", ""});
    std::array<ColourValue, 16> custom{};
    when_modal_opens([&](QWidget* box) {
        enabled[2] = box->isEnabled();
        static_cast<QDialog*>(box)->reject();
    });
    choose_colour(owner_, 0, custom, 0);
    EXPECT_TRUE(enabled[0]) << "message box";
    EXPECT_TRUE(enabled[1]) << "file chooser";
    EXPECT_TRUE(enabled[2]) << "colour chooser";
    enable_window(owner_, true);
}

// Both cases type "new" without moving the caret first, so the confirmed text also shows where
// typing goes in. Escape has to give an empty answer although something was typed.
TEST_F(QtServices, InputBoxStartsWithTheCaretAtTheEndAndClosingAnswersNothing)
{
    struct Case {
        const char* name;
        Qt::Key key;
        std::string expected;
    };
    const Case cases[] = {
        {"typed and confirmed", Qt::Key_Return, "/home/3dnew"},
        {"Escape", Qt::Key_Escape, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int caret = -1;
        when_modal_opens([&](QWidget* box) {
            auto* field = box->findChild<QLineEdit*>();
            ASSERT_NE(field, nullptr);
            caret = field->cursorPosition();
            QTest::keyClicks(field, "new");
            QTest::keyClick(field, c.key);
        });
        EXPECT_EQ(input_box(owner_, "Verzeichnis", "Wohin?", "/home/3d"), c.expected);
        // "/home/3d" has eight characters, so a caret behind the last one stands at 8. The
        // starting value -1 would mean that the box was never seen.
        EXPECT_EQ(caret, 8);
    }
}

// Qt read a typed name holding double quotes as a list of quoted names and
// took a part of it; xyz-Save replaced an existing model without a word.
TEST_F(QtServices, FileChooserTakesNamesAsTypedAndAsksBeforeReplacingWhereAsked)
{
    // The apostrophe, the space and both double quotes are part of the file's name on disk.
    const char* const quoted = "it's \"quoted\".3DL";
    write_file(directory_ / quoted, "x");
    write_file(directory_ / "old.3DL", "x");
    struct Case {
        const char* name;
        const char* typed;
        bool confirm;
        InterfaceLanguage language;
        std::optional<QMessageBox::StandardButton> answer;  // nullopt: no question
        QString question;
        // False where the question is answered with No: the chooser then has to give an empty
        // answer.
        bool taken;
    };
    // QString::arg puts the file's name in place of %1, as typed and without its directory.
    const QString replace_it = QStringLiteral("%1 already exists.\nDo you want to replace it?");
    const Case cases[] = {
        {"a new name with quotes",
         "new \"one\".3DL",
         true,
         InterfaceLanguage::English,
         std::nullopt,
         {},
         true},
        {"an existing name with quotes, replaced", quoted, true, InterfaceLanguage::English, QMessageBox::Yes,
         replace_it.arg(quoted), true},
        {"an existing name with quotes, kept", quoted, true, InterfaceLanguage::English, QMessageBox::No,
         replace_it.arg(quoted), false},
        {"an existing name, replaced", "old.3DL", true, InterfaceLanguage::English, QMessageBox::Yes,
         replace_it.arg("old.3DL"), true},
        {"an existing name, asked in German and kept", "old.3DL", true, InterfaceLanguage::German,
         QMessageBox::No,
         QStringLiteral("Die Datei old.3DL existiert bereits.\nSoll sie überschrieben werden?"), false},
        // The pictures of the view are made again at will.
        {"an existing name where nothing is asked",
         "old.3DL",
         false,
         InterfaceLanguage::English,
         std::nullopt,
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the chooser opens, because the wording of the question is expected in this
        // language.
        set_interface_language(c.language);
        QString asked;
        QString opened_in;
        when_modal_opens([&](QWidget* modal) {
            auto* chooser = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(chooser, nullptr);
            opened_in = chooser->directory().absolutePath();
            auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            // Replaces the proposed NONAME.3DL as a whole; typing keys would depend on what is
            // selected in the field.
            name->setText(QString::fromUtf8(c.typed));
            if (c.answer) {
                // A second timer is needed for the question. when_modal_opens would act on the
                // chooser, which is still the active modal widget; the cast below waits until a
                // message box has taken its place. It has to be running before Enter is pressed,
                // since the question opens from that key.
                auto* poll = new QTimer(qApp);
                QObject::connect(poll, &QTimer::timeout, poll, [&, poll, chooser] {
                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    if (!box || !box->isVisible())
                        return;
                    poll->stop();
                    poll->deleteLater();
                    asked = box->text();
                    // After No the chooser stays open and would keep choose_file waiting. The
                    // rejection is queued, so it runs only once the click below has been dealt
                    // with.
                    if (!c.taken)
                        QTimer::singleShot(0, chooser, [chooser] { chooser->reject(); });
                    box->button(*c.answer)->click();
                });
                poll->start(10);
            }
            QTest::keyClick(name, Qt::Key_Return);
        });
        FileChooserRequest request{owner_, "Save object(s)", "*.3DL", "NONAME.3DL", /*for_saving=*/true};
        request.confirm_overwrite = c.confirm;
        request.directory = directory_.string();
        const std::string chosen = choose_file(request);
        // The temporary directory may be reached through a symbolic link, so the expected path is
        // resolved before it is compared.
        EXPECT_EQ(opened_in, QString::fromStdString(fs::canonical(directory_).string()))
            << "the folder asked for";
        EXPECT_EQ(asked, c.question);
        EXPECT_EQ(chosen, c.taken ? (fs::canonical(directory_) / c.typed).string() : std::string());
    }
    // The language outlasts the test, and later tests expect English texts.
    set_interface_language(InterfaceLanguage::English);
}

// The requests here name no directory and are expected to open in the current one. That is a
// setting of the whole process, so it is saved first and put back at the end.
TEST_F(QtServices, FileChooserMatchesPatternsWithoutCaseAndTakesNamesThatDoNotExist)
{
    // Three of the four names match "*.3D;*.3DL" when case is ignored; d.bmp matches neither
    // pattern and must stay out of the list.
    for (const char* name : {"a.3DL", "b.3dl", "c.3d", "d.bmp"})
        write_file(directory_ / name, "x");
    const fs::path previous = fs::current_path();
    fs::current_path(directory_);

    QStringList listed;
    QString proposed;
    when_modal_opens([&](QWidget* modal) {
        auto* chooser = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(chooser, nullptr);
        auto* list = chooser->findChild<QAbstractItemView*>(QStringLiteral("listView"));
        ASSERT_NE(list, nullptr);
        // The directory is read in the background.
        QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 3);
        for (int row = 0; row < 3; ++row)
            listed << list->model()->index(row, 0, list->rootIndex()).data().toString();
        auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        proposed = name->text();
        // No file of this name exists, and the request is not marked as one for saving; the name
        // has to be taken all the same.
        name->setText(QStringLiteral("new.3dl"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    const std::string chosen = choose_file({owner_, "Laden", "*.3D;*.3DL", "NONAME.3DL"});
    // Sorted, so that the order in which the chooser lists the files does not matter.
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"a.3DL", "b.3dl", "c.3d"}));
    EXPECT_EQ(proposed, QStringLiteral("NONAME.3DL"));
    EXPECT_EQ(fs::path(chosen), fs::canonical(directory_) / "new.3dl");

    // An existing file is taken without a question; cancelling answers nothing.
    when_modal_opens([](QWidget* chooser) {
        auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QStringLiteral("d.bmp"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    EXPECT_EQ(fs::path(choose_file({owner_, "Save", "*.BMP", "NONAME.BMP"})),
              fs::canonical(directory_) / "d.bmp");
    when_modal_opens([](QWidget* chooser) { static_cast<QDialog*>(chooser)->reject(); });
    EXPECT_EQ(choose_file({owner_, "Save", "*.BMP", "NONAME.BMP"}), "");
    fs::current_path(previous);
}

TEST_F(QtServices, FileChooserOpensATypedDirectoryAndForgetsItsNameThere)
{
    fs::create_directory(directory_ / "sub");
    const fs::path previous = fs::current_path();
    fs::current_path(directory_);
    // A text the field never holds: an empty value at the end then proves that the field was read
    // and found empty.
    QString left_in_field = QStringLiteral("unread");
    when_modal_opens([&](QWidget* modal) {
        auto* chooser = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(chooser, nullptr);
        auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // The user types into the field, which has the focus.
        name->setFocus();
        if (!QTest::qWaitFor([name] { return name->hasFocus(); }, 5000)) {
            ADD_FAILURE() << "the name field never had the focus";
            // Without this the chooser would stay open and choose_file would never return; the
            // test would hang instead of failing.
            chooser->reject();
            return;
        }
        name->setText(QStringLiteral("sub"));
        QTest::keyClick(name, Qt::Key_Return);
        left_in_field = name->text();
        // keyClicks adds to what the field holds. Had "sub" been left there, the name would become
        // "subCUBES.3DL".
        QTest::keyClicks(name, "CUBES.3DL");
        // The chooser reads the opened directory in the background; until it
        // has, it takes no name.
        auto* box = chooser->findChild<QDialogButtonBox*>();
        ASSERT_NE(box, nullptr);
        // qWaitFor runs the event loop while it waits, which lets the chooser finish reading.
        // After five seconds the test gives up.
        if (!QTest::qWaitFor([box] { return box->button(QDialogButtonBox::Open)->isEnabled(); }, 5000)) {
            ADD_FAILURE() << "the chooser takes no name in the opened directory";
            chooser->reject();
            return;
        }
        QTest::keyClick(name, Qt::Key_Return);
    });
    const std::string chosen = choose_file({owner_, "Load objects", "*.3DL", ""});
    EXPECT_EQ(left_in_field, QString()) << "the directory's name is not kept to be typed after";
    EXPECT_EQ(fs::path(chosen), fs::canonical(directory_) / "sub" / "CUBES.3DL");
    fs::current_path(previous);
}

TEST_F(QtServices, ColourChooserStartsAtTheColourWithTheProgramsCustomColours)
{
    std::array<ColourValue, 16> custom{};
    // Entry 0 is 0x010203, entry 15 is sixteen times that, 0x102030. The largest byte grows from 3
    // to 48, so no byte carries over into the next.
    for (std::size_t i = 0; i < custom.size(); ++i)
        custom[i] = static_cast<ColourValue>(0x010203u * (i + 1));
    QColor started;
    std::vector<QColor> custom_seen;
    when_modal_opens([&](QWidget* modal) {
        auto* chooser = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(chooser, nullptr);
        started = chooser->currentColor();
        // Qt keeps the custom colours once for all colour dialogs, so they are read through a
        // static function and not from the chooser.
        for (int i = 0; i < 16; ++i)
            custom_seen.push_back(QColorDialog::customColor(i));
        chooser->setCurrentColor(QColor(10, 20, 30));
        chooser->accept();
    });
    const ColourChoice choice =
        choose_colour(owner_, 0x00336699u, custom, colour_flag_rgb_init | colour_flag_full_open);
    EXPECT_EQ(started, QColor(0x99, 0x66, 0x33)) << "red is the low byte";
    ASSERT_EQ(custom_seen.size(), 16u);
    // The low byte of 0x010203 is 3 and becomes red, the next is green and the third blue.
    EXPECT_EQ(custom_seen[0], QColor(3, 2, 1));
    EXPECT_EQ(custom_seen[15], QColor(48, 32, 16));
    EXPECT_TRUE(choice.confirmed);
    // Built the other way round: red 10 in the low byte, green 20 times 256, blue 30 times 65536.
    EXPECT_EQ(choice.colour, 10u + 256u * 20u + 65536u * 30u);

    when_modal_opens([](QWidget* chooser) { static_cast<QDialog*>(chooser)->reject(); });
    const ColourChoice cancelled = choose_colour(owner_, 0x00123456u, custom, colour_flag_rgb_init);
    EXPECT_FALSE(cancelled.confirmed);
    // A cancelled choice hands back the colour it started from, so a caller has to look at
    // confirmed to tell it from a choice of the same colour.
    EXPECT_EQ(cancelled.colour, 0x00123456u);
}

// The preview window that holds this text, or nullptr.
QWidget* preview_showing(const QString& text)
{
    // findChildren also goes into windows that are children of this one, so a label counts only if
    // this window is the one it is shown in. Hidden windows are passed over.
    for (QWidget* window : QApplication::topLevelWidgets())
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (window->isVisible() && label->window() == window && label->text() == text)
                return window;
    return nullptr;
}

TEST_F(QtServices, ColourChooserReportsItsCurrentColourToThePreviewBesideIt)
{
    std::array<ColourValue, 16> custom{};
    RasterSurface picture(12, 6);
    std::vector<ColourValue> seen;
    // Runs while the chooser is open. Each report is recorded, painted into the picture's first
    // pixel and shown, so one pixel tells which colour the preview has reached.
    const CurrentColourWatch watch = [&](ColourValue current) {
        seen.push_back(current);
        picture.pixels()[0] = pixel_from_colour(current);
        show_colour_preview(picture, "Close one eye");
    };
    QRect chooser_frame;
    QRect preview_frame;
    QRgb first_pixel = 0;
    when_modal_opens([&](QWidget* modal) {
        QCoreApplication::processEvents();  // the report of the opening colour
        auto* chooser = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(chooser, nullptr);
        // The preview is looked up and its pixel read without another turn of the event loop, so
        // the change has to be reported within this call.
        chooser->setCurrentColor(QColor(1, 2, 3));
        QWidget* preview = preview_showing("Close one eye");
        ASSERT_NE(preview, nullptr);
        chooser_frame = chooser->frameGeometry();
        preview_frame = preview->frameGeometry();
        const QLabel* shown = nullptr;
        // The preview has a label for its text as well; the one wanted is the one that holds a
        // picture.
        for (const QLabel* label : preview->findChildren<QLabel*>())
            if (!label->pixmap().isNull())
                shown = label;
        ASSERT_NE(shown, nullptr);
        first_pixel = shown->pixmap().toImage().pixel(0, 0);
        chooser->reject();
    });
    const ColourChoice choice = choose_colour(owner_, 0x00336699u, custom, colour_flag_rgb_init, watch);
    EXPECT_FALSE(choice.confirmed);
    // QColor(1, 2, 3) is reported as 0x00030201, red in the low byte. The equality also rules out
    // a repeated report of the same colour.
    EXPECT_EQ(seen, (std::vector<ColourValue>{0x00336699u, 0x00030201u}))
        << "the opening colour, then each change";
    // A QRgb keeps blue in its low byte, the chooser's value red. Red 1 and blue 3 show that the
    // two were swapped on the way to the screen.
    EXPECT_EQ(qRed(first_pixel), 1) << "the preview follows the chooser live";
    EXPECT_EQ(qBlue(first_pixel), 3);
    EXPECT_FALSE(preview_frame.intersects(chooser_frame)) << "beside the chooser, not over it";
    close_colour_preview();
    QCoreApplication::processEvents();
    EXPECT_EQ(preview_showing("Close one eye"), nullptr);
}

TEST_F(QtServices, ProgramsStartWithOneArgumentAndNoShell)
{
    const fs::path bin = directory_ / "bin";
    const fs::path data = directory_ / "data";
    fs::create_directories(bin);
    // Made before the first setenv below, so that the values it puts back are those from outside
    // the test.
    const SavedEnvironment saved{
        "PATH", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "VISUAL", "EDITOR"};
    // The test's own directory comes first, so its recorders are found before installed programs
    // of the same name. The system's directories have to stay, because the recorder script calls
    // mv.
    setenv("PATH", (bin.string() + ":/usr/bin:/bin").c_str(), 1);
    // Only this test's associations count.
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    // The system's file types, without the system's applications.
    const fs::path shared = directory_ / "share";
    fs::create_directories(shared);
    fs::create_directory_symlink("/usr/share/mime", shared / "mime");
    setenv("XDG_DATA_DIRS", shared.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (directory_ / "config").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (directory_ / "none").c_str(), 1);
    const std::string bitmap = (fs::current_path() / "NONAME.BMP").string();

    struct Case {
        const char* name;
        const char* installed;   // the program the command line ends up at, or none
        std::string associated;  // the MimeType and Exec lines of a desktop entry, or none
        const char* editor;      // $EDITOR
        std::string command_line;
        // The rows that start a program expect 33, those that start nothing expect 2.
        int result;
        std::string arguments;  // as the program received them, one a line
    };
    // The first row holds spaces and a semicolon: it has to arrive as one line in the record,
    // where a shell would have split it and run the second half. In the row with "-x.3dl" the "./"
    // in front names the same file but cannot be read as an option.
    const Case cases[] = {
        {"a program on the path, the rest of the line as one argument", "viewer-tool", "", nullptr,
         "viewer-tool my file;rm -rf x.3dl", 33, "my file;rm -rf x.3dl\n"},
        {"the editor stands in for notepad.exe", "gedit", "", nullptr, "notepad.exe 3DLOGO.3DL", 33,
         "3DLOGO.3DL\n"},
        {"a name that looks like an option stays a name", "gedit", "", nullptr, "notepad.exe -x.3dl", 33,
         "./-x.3dl\n"},
        {"the desktop's application for bitmaps stands in for pbrush.exe", "bitmap-tool",
         "MimeType=image/bmp;\nExec=bitmap-tool --open %f", nullptr, "pbrush.exe NONAME.BMP", 33,
         "--open\n" + bitmap + "\n"},
        // Once installed, the viewer is the handler of its models: Edit started a second viewer.
        {"this program never stands in for notepad.exe", "gedit",
         "MimeType=text/plain;\nExec=\"" + QCoreApplication::applicationFilePath().toStdString() + "\" %f",
         nullptr, "notepad.exe 3DLOGO.3DL", 33, "3DLOGO.3DL\n"},
        {"an xdg-open that would find nothing is no start", "xdg-open", "", nullptr, "pbrush.exe NONAME.BMP",
         2, ""},
        {"$EDITOR in a terminal when no editor is installed", "x-terminal-emulator", "", "vi",
         "notepad.exe info.txt", 33, "-e\nvi\n" + (fs::current_path() / "info.txt").string() + "\n"},
        {"nothing to start", nullptr, "", nullptr, "orbelo-no-such-program file", 2, ""},
        {"no stand-in without a file", nullptr, "", nullptr, "pbrush.exe", 2, ""},
        {"an empty line", nullptr, "", nullptr, "", 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator(bin))
            fs::remove(entry.path());
        fs::remove_all(data);
        const fs::path record = directory_ / "arguments";
        // A record left from the last case would satisfy wait_for at once with the wrong
        // arguments.
        fs::remove(record);
        if (c.installed)
            write_recorder(bin / c.installed, record);
        if (!c.associated.empty()) {
            fs::create_directories(data / "applications");
            // Lies under the directory XDG_DATA_HOME names, where the desktop's applications are
            // looked up. The case adds its MimeType and Exec lines to the fixed head.
            write_file(data / "applications" / "associated.desktop",
                       "[Desktop Entry]\nType=Application\nName=B\n" + c.associated + "\n");
        }
        if (c.editor)
            setenv("EDITOR", c.editor, 1);
        else
            unsetenv("EDITOR");
        // Some surroundings set this one too; without it only $EDITOR can name an editor.
        unsetenv("VISUAL");
        // The editor gets a record of its own. Started directly instead of through the terminal,
        // it would leave the terminal's record unwritten, and the check below would fail.
        if (c.editor)
            write_recorder(bin / c.editor, directory_ / "editor-record");
        EXPECT_EQ(start_program(c.command_line), c.result);
        // Only a started program writes a record; waiting for one after a failed start would cost
        // the full five seconds.
        if (c.installed && c.result == 33) {
            EXPECT_EQ(wait_for(record), c.arguments);
        }
    }
}

TEST_F(QtServices, TheHelpViewerBesideTheProgramGetsFileAndPlace)
{
    // The viewer is expected beside the running test program, outside the directory that TearDown
    // clears, so the test has to remove it itself at the end.
    const fs::path viewer = fs::path(QCoreApplication::applicationDirPath().toStdString()) / "orbelo-help";
    ASSERT_FALSE(fs::exists(viewer)) << "left over from an earlier run";
    start_help_viewer(owner_, "Vuvidiv.avu", HelpCommand::Contents, 0);  // no viewer: nothing happens

    const fs::path record = directory_ / "help";
    write_recorder(viewer, record);
    // A context call passes the number on as a third argument, 42 here. The contents call further
    // down passes only the file and the word.
    start_help_viewer(owner_, "Vuvidiv.avu", HelpCommand::Context, 42);
    EXPECT_EQ(wait_for(record), "Vuvidiv.avu\ncontext\n42\n");
    // Removed so that the next wait_for waits for the new record and does not read this one again.
    fs::remove(record);
    start_help_viewer({}, "Voduvud.eru", HelpCommand::Contents, 0);
    EXPECT_EQ(wait_for(record), "Voduvud.eru\ncontents\n");
    fs::remove(record);

    // The help window opened in the screen's corner when started from the
    // panel: it is told the frame of the window it was opened from.
    write_file(viewer, "#!/bin/sh\nprintf '%s\\n' \"$ORBELO_HELP_CALLER_FRAME\" > '" + record.string() +
                           ".part'\nmv '" + record.string() + ".part' '" + record.string() + "'\n");
    fs::permissions(viewer, fs::perms::owner_all);
    // The frame with its borders, not the client area, because that is what the help window
    // centres itself on.
    const QRect frame = widget(owner_)->frameGeometry();
    // No owner is given, yet the frame expected is that of owner_, the window SetUp showed and
    // activated.
    start_help_viewer({}, "Voduvud.eru", HelpCommand::Contents, 0);
    EXPECT_EQ(wait_for(record), QStringLiteral("%1,%2,%3,%4\n")
                                    .arg(frame.x())
                                    .arg(frame.y())
                                    .arg(frame.width())
                                    .arg(frame.height())
                                    .toStdString());
    fs::remove(viewer);
}

TEST_F(QtServices, AFrameReachesTheViewWindowWholeAtMostOncePerRefresh)
{
    const WindowHandle view = create_window(1, WindowStyle::ViewWindow, "View", {0, 0, 642, 501});
    // The window has to be on the screen before frames are sent to it and their timing is
    // measured.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget(view)));
    RasterSurface frame(3, 2);
    // Six pixels for three columns and two rows, row by row: the one at x 1, y 1 is number 1 * 3 +
    // 1 = 4, white. The differing colours show swapped channels or rows.
    const Pixel pixels[] = {0xFF0000u, 0x00FF00u, 0x0000FFu, 0x123456u, 0xFFFFFFu, 0x000000u};
    std::copy(std::begin(pixels), std::end(pixels), frame.pixels());

    const std::int64_t start = monotonic_microseconds();
    for (int i = 0; i < 4; ++i)
        present_frame(view, frame);
    // Three refreshes at 60 Hz take 50,000 microseconds. The limit of 48,000 leaves a little room
    // for a screen that runs slightly fast.
    const std::int64_t elapsed = monotonic_microseconds() - start;
    // Four frames span at least three refresh intervals of the 60 Hz screen.
    EXPECT_GE(elapsed, 3 * 16000);

    // Draws the window into an image as it stands. The format fills the top byte of each pixel,
    // which is why the comparisons mask it off.
    const QImage shown = widget(view)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(shown.pixel(x, y) & 0xFFFFFFu, pixels[y * 3 + x]) << x << "," << y;
    // Column 3 is the first one to the right of the frame; the check after it looks at a point far
    // from the frame in both directions.
    EXPECT_EQ(shown.pixel(3, 0) & 0xFFFFFFu, 0u) << "beyond the frame the window is black";
    EXPECT_EQ(shown.pixel(639, 479) & 0xFFFFFFu, 0u);
    destroy_window(view);
}

// A tap's press and release both arrive before the program reads the buttons;
// the press must still be counted, once, and only for the right button alone.
TEST_F(QtServices, RightPressesAreCountedPerWindowUntilTaken)
{
    const WindowHandle view = create_window(1, WindowStyle::ViewWindow, "View", {0, 0, 642, 501});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget(view)));
    QWindow* const window = widget(view)->windowHandle();
    // Both events of each tap are sent before anything asks for the count, so a look at the
    // current button state would find nothing pressed.
    for (int i = 0; i < 2; ++i) {
        QTest::mousePress(window, Qt::RightButton, {}, QPoint(5, 5));
        QTest::mouseRelease(window, Qt::RightButton, {}, QPoint(5, 5));
    }
    // The second press of a quick pair reaches the window as a double click.
    QMouseEvent double_click(QEvent::MouseButtonDblClick, QPointF(5, 5),
                             widget(view)->mapToGlobal(QPointF(5, 5)), Qt::RightButton, Qt::RightButton,
                             Qt::NoModifier);
    // Sent as a finished double click straight to the widget, so the test does not depend on how
    // fast the presses follow each other.
    QCoreApplication::sendEvent(widget(view), &double_click);
    QTest::mouseRelease(window, Qt::RightButton, {}, QPoint(5, 5));
    // The left button goes down first and is still held when the right one is pressed, so that
    // press is not one of the right button alone.
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mousePress(window, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(window, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(5, 5));
    // Asked before the view, which shows that the counts are kept apart and that taking one
    // window's count leaves the other's alone.
    EXPECT_EQ(take_right_presses(owner_), 0) << "the presses were the view's";
    EXPECT_EQ(take_right_presses(view), 3) << "three taps; the press with the left button held is no press";
    // The call before handed the count over and set it back, so the same presses are not reported
    // twice.
    EXPECT_EQ(take_right_presses(view), 0) << "taken";
}

TEST_F(QtServices, PointerPositionIsInClientPixelsAndTheShapeFollowsTheProgram)
{
    const WindowHandle view = create_window(1, WindowStyle::ViewWindow, "View", {0, 0, 642, 501});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget(view)));
    // Where the window really is is the window system's business; the
    // position is counted from the client area's corner.
    const QPoint corner = widget(view)->mapToGlobal(QPoint(0, 0));
    const QPoint dialog_corner = widget(owner_)->mapToGlobal(QPoint(0, 0));
    // The two offsets differ, so mixed-up axes would be noticed.
    move_pointer_to({corner.x() + 5, corner.y() + 7});
    EXPECT_EQ(pointer_position(view), (Point{5, 7}));
    // The same point seen from the other window: with the view's corner at 100, 80 and the
    // dialog's at 40, 40 it is 65, 47.
    EXPECT_EQ(pointer_position(owner_),
              (Point{corner.x() + 5 - dialog_corner.x(), corner.y() + 7 - dialog_corner.y()}));
    EXPECT_EQ(pointer_position({}), (Point{corner.x() + 5, corner.y() + 7})) << "no window: screen pixels";

    // Sent to the window and not to the widget, so that the press goes through Qt's own input
    // handling, which keeps the state of the buttons.
    QTest::mousePress(widget(view)->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(mouse_buttons(), (MouseButtons{true, false, false}));
    QTest::mouseRelease(widget(view)->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(mouse_buttons(), MouseButtons{});

    set_pointer_shape(PointerShape::Busy);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Qt stacks its override cursors, so two busy calls followed by a single restore could leave
    // one in place. The one call for the arrow has to remove them all.
    set_pointer_shape(PointerShape::Busy);
    set_pointer_shape(PointerShape::Arrow);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "one arrow undoes any number of busy calls";
    // Takes this window's events out of the queue before it goes, so that they do not turn up in a
    // later test.
    drain(1);
    destroy_window(view);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

using namespace qt_test;

// The texts of the chooser's accept and reject buttons.
QStringList chooser_buttons(const FileChooserRequest& request)
{
    // Filled while the chooser is open, in the order the button box lists its buttons and without
    // the mark of the shortcut letter. It stays empty if the chooser has no such box.
    QStringList texts;
    when_modal_opens([&](QWidget* modal) {
        auto* box = modal->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        if (box)
            for (QAbstractButton* button : box->buttons())
                texts << button->text().remove(QLatin1Char('&'));
        // Ends the chooser so that choose_file returns; only then is the list complete.
        modal->close();
    });
    // The choice is of no interest, since the chooser is closed without one.
    choose_file(request);
    return texts;
}

TEST(QtLanguage, ChoosersAndMessageBoxesSpeakTheInterfaceLanguage)
{
    struct Case {
        const char* name;
        InterfaceLanguage language;
        bool for_saving;
        QStringList buttons;
    };
    // German comes first and English after it, so the later rows also show that the German texts
    // are taken away again. Each list has the accepting button before the rejecting one.
    const Case cases[] = {
        {"German, loading", InterfaceLanguage::German, false, {"Öffnen", "Abbrechen"}},
        {"German, saving", InterfaceLanguage::German, true, {"Speichern", "Abbrechen"}},
        {"back to English, saving", InterfaceLanguage::English, true, {"Save", "Cancel"}},
        {"English, loading", InterfaceLanguage::English, false, {"Open", "Cancel"}},
    };
    const WindowHandle owner = create_window(0, WindowStyle::Dialog, "Owner", {40, 40, 308, 227});
    show_and_activate(owner);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before each chooser is opened, since its buttons are expected in the language of
        // that moment.
        set_interface_language(c.language);
        FileChooserRequest request{owner, "Title", "*.3DL", "", c.for_saving};
        EXPECT_EQ(chooser_buttons(request), c.buttons);
    }
    set_interface_language(InterfaceLanguage::German);
    // Asks for the translation directly, in the context under which Qt looks up the texts of its
    // standard buttons. The shortcut mark belongs to the text here and is kept.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"))
        << "message box buttons";
    // Put back for the tests that run after this one, which expect English.
    set_interface_language(InterfaceLanguage::English);
    destroy_window(owner);
}

}  // namespace
}  // namespace platform
