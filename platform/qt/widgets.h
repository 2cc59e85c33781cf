#pragma once
// The widgets behind the program's windows where Qt's own do not behave like
// the controls the program was written for.

#include <functional>
#include <vector>

#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "platform/window.h"

namespace platform::qt {

// A dialog or the view window. Its close box, like Escape, asks the program
// and closes nothing; the view window shows the last presented frame.
class TopLevelWindow final : public QWidget {
public:
    explicit TopLevelWindow(WindowStyle style);

    WindowStyle style() const { return style_; }
    // The frame the view window shows from now on; repainted at once.
    QImage& frame() { return frame_; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What the close box does: a request to the program, unless disabled.
    void request_close();
    // A letter typed while a button has the focus acts as Alt + letter does.
    bool press_plain_mnemonic(const QKeyEvent& event);

    WindowStyle style_;
    QImage frame_;
};

// A static rectangle: a one-pixel frame in black or white, or filled black.
class FrameBox final : public QWidget {
public:
    enum class Look { BlackFrame, WhiteFrame, BlackRect };
    FrameBox(Look look, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look look_;
};

// A group box: an etched frame whose top line runs through the middle of the
// caption, the caption near its left end. It only draws; the controls it
// surrounds are its siblings, not its children.
class GroupFrame final : public QWidget {
public:
    GroupFrame(const QString& title, QWidget* parent);
    QString title() const { return title_; }
    void set_title(const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
};

// An automatic radio button: clicking checks it and clears the other buttons
// of its group; the arrow keys move to the group's next or previous button
// and click it. Checks set by the program touch only the button they name.
// (A QButtonGroup would take the tab stop from all but one of its buttons.)
class AutoRadioButton final : public QRadioButton {
public:
    AutoRadioButton(const QString& text, int group, QWidget* parent);
    int group() const { return group_; }

protected:
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::vector<AutoRadioButton*> group_members() const;
    int group_;
};

// The editable drop-down combo box; it reports its list dropping down and
// closing up (after the choice has been taken over).
class DropDownCombo final : public QComboBox {
public:
    explicit DropDownCombo(QWidget* parent);
    std::function<void()> on_drop_down;
    std::function<void()> on_close_up;

    void showPopup() override;
    void hidePopup() override;
};

// The owner-drawn button: a raised push button in the classic bevel with its
// caption centred, sunken while held, a dotted focus rectangle when focused.
class BevelButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform::qt
