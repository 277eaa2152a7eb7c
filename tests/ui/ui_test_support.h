#pragma once
// Support for window tests (Qt Test, run offscreen). Every tests/ui/*_test.cpp is its own
// test program, linked with the program's library vc_app and with this file.
//
// Typical use, one fresh window set per test function:
//
//     class MyWindowTest : public QObject {
//         Q_OBJECT
//         std::unique_ptr<vc::testing::WindowSetFixture> ui;
//     private slots:
//         void init() { ui = std::make_unique<vc::testing::WindowSetFixture>(); }
//         void cleanup() { ui.reset(); }
//         void convertsMiles() {
//             QWidget* window = ui->showCategory(vc::CategoryId::Length);
//             QVERIFY(ui->trigger(window, "FromMiles"));
//             ui->setText1(window, "5");
//             QVERIFY(ui->trigger(window, "ToKilometers"));
//             QCOMPARE(ui->text2(window), " 8.04672");
//         }
//     };
//     QTEST_MAIN(MyWindowTest)
//     #include "my_window_test.moc"
//
// Nothing modal ever opens: message boxes are recorded, the font dialog gives the
// scripted answer and the program's end is recorded, not performed.

#include "app/window_set.h"
#include "frame/services.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

class QAction;
class QWidget;

namespace vc::testing {

// The platform colours that the windows name by index (window background, window text,
// button text), made plainly different from each other and from the designed colours, so
// a test can tell which one a control shows. Call before any window is made.
inline const QColor kWindowBackground{10, 20, 30};
inline const QColor kWindowText{40, 50, 60};
inline const QColor kButtonText{70, 80, 90};
void useDistinctSystemColors();

// A font as the designs give it: family, points and weight ("Arial 7.8 bold").
QString describeFont(const QFont& font);

// The pixels of a place that a design gives in twips, at the scale of the category windows.
QRect pixelsOfTwips(const QRectF& twips);

struct RecordedMessage {
    MessageIcon icon;
    QString title;
    QString text;
    bool hourglass;  // whether the hourglass was showing while the box was open
    QWidget* parent; // the window the box opens above
};

class RecordingServices final : public Services {
public:
    void showMessage(QWidget* parent, MessageIcon icon, const QString& title,
                     const QString& text) override;
    std::optional<QFont> chooseFont(QWidget* parent) override;
    void endProgram() override;

    std::vector<RecordedMessage> messages; // every message box, in order
    std::optional<QFont> fontAnswer;       // the font dialog's answer; nothing means Cancel
    int fontDialogs = 0;                   // how often the font dialog was shown
    QWidget* fontDialogParent = nullptr;   // the window the last font dialog opened above
    int exits = 0;                         // how often the program was ended
};

// The whole window set after start-up (the launcher shown alone), on recording services.
class WindowSetFixture {
public:
    WindowSetFixture();
    ~WindowSetFixture();
    WindowSetFixture(const WindowSetFixture&) = delete;
    WindowSetFixture& operator=(const WindowSetFixture&) = delete;

    RecordingServices services;
    WindowSet windows{services};

    // Runs ShowCategoryWindow for the window and gives its form.
    QWidget* showCategory(CategoryId id);
    // The form of a category window, or nullptr when it does not exist.
    QWidget* form(CategoryId id) const;

    // Triggers the window's action of that objectName; fails the running test and gives
    // false when there is none or it is disabled.
    bool trigger(QWidget* window, const QString& actionName);
    static QAction* action(QWidget* window, const QString& actionName);

    static void setText1(QWidget* window, const QString& text);
    static QString text1(QWidget* window);
    static QString text2(QWidget* window);
    static QString label2(QWidget* window);
    static QString label3(QWidget* window);

    // Deletes the forms of windows closed since (their deletion waits for the event loop).
    static void deleteClosedForms();
};

} // namespace vc::testing
