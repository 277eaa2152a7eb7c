/*
 * Implements the window-test helpers. RecordingServices stands in for message boxes, the font
 * dialog and the program's end by recording each call and returning scripted answers.
 * WindowSetFixture starts a WindowSet on those services and lets tests show a category window,
 * find and trigger actions by objectName, and read or set the boxes and labels. A lookup that
 * finds nothing fails the running test through QTest::qFail and then gives nullptr or an empty
 * string, so the caller can go on. deleteClosedForms runs pending deferred deletions, and the
 * destructor runs it too.
 */
#include "ui_test_support.h"

#include "frame/twips.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>

namespace vc::testing {
namespace {

// qFail only records the failure; it does not leave the calling test, so this still returns
// nullptr and callers check for it.
template <class Control> Control* child(QWidget* window, const char* name) {
    auto* control = window ? window->findChild<Control*>(QString::fromLatin1(name)) : nullptr;
    if (!control)
        QTest::qFail(qPrintable(QStringLiteral("no control %1").arg(QLatin1String(name))), __FILE__,
                     __LINE__);
    return control;
}

QString boxText(QWidget* window, const char* name) {
    const auto* box = child<QPlainTextEdit>(window, name);
    return box ? box->toPlainText() : QString();
}

// Reads the generic "text" property, so any panel class that exposes it works; a widget without
// the property gives an empty string.
QString panelText(QWidget* window, const char* name) {
    const auto* panel = child<QWidget>(window, name);
    return panel ? panel->property("text").toString() : QString();
}

} // namespace

void useDistinctSystemColors() {
    QPalette colors = QApplication::palette();
    colors.setColor(QPalette::Base, kWindowBackground);
    colors.setColor(QPalette::WindowText, kWindowText);
    colors.setColor(QPalette::ButtonText, kButtonText);
    QApplication::setPalette(colors);
}

QString describeFont(const QFont& font) {
    return QStringLiteral("%1 %2 %3")
        .arg(font.family(), QString::number(font.pointSizeF()),
             QLatin1String(font.bold() ? "bold" : "regular"));
}

// static_cast truncates each coordinate toward zero to whole twips before twipsToPixels converts
// the rectangle.
QRect pixelsOfTwips(const QRectF& twips) {
    return twipsToPixels(TwipRect{static_cast<Twips>(twips.x()), static_cast<Twips>(twips.y()),
                                  static_cast<Twips>(twips.width()),
                                  static_cast<Twips>(twips.height())});
}

void RecordingServices::showMessage(QWidget* parent, MessageIcon icon, const QString& title,
                                    const QString& text) {
    // The hourglass counts only when an override cursor is active and the topmost one has the wait
    // shape at the moment the message is shown.
    const QCursor* pointer = QGuiApplication::overrideCursor();
    messages.push_back({icon, title, text, pointer && pointer->shape() == Qt::WaitCursor, parent});
}

std::optional<QFont> RecordingServices::chooseFont(QWidget* parent) {
    ++fontDialogs;
    fontDialogParent = parent;
    // Gives the same scripted answer on every call; an empty optional plays the part of Cancel.
    return fontAnswer;
}

void RecordingServices::endProgram() {
    ++exits;
}

WindowSetFixture::WindowSetFixture() {
    windows.start();
}

WindowSetFixture::~WindowSetFixture() {
    // Runs while the members still exist, because members are destroyed only after the destructor
    // body.
    deleteClosedForms();
    // The end of the program leaves its hourglass, as it never comes back.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

QWidget* WindowSetFixture::showCategory(CategoryId id) {
    windows.ShowCategoryWindow(id);
    return form(id);
}

QWidget* WindowSetFixture::form(CategoryId id) const {
    return windows.category(id).form();
}

QAction* WindowSetFixture::action(QWidget* window, const QString& actionName) {
    return window ? window->findChild<QAction*>(actionName) : nullptr;
}

bool WindowSetFixture::trigger(QWidget* window, const QString& actionName) {
    QAction* found = action(window, actionName);
    // A disabled action fails the test just as a missing one does.
    if (!found || !found->isEnabled()) {
        QTest::qFail(
            qPrintable(
                QStringLiteral("action %1 is %2").arg(actionName, found ? "disabled" : "missing")),
            __FILE__, __LINE__);
        return false;
    }
    found->trigger();
    return true;
}

void WindowSetFixture::setText1(QWidget* window, const QString& text) {
    if (auto* box = child<QPlainTextEdit>(window, "Text1"))
        box->setPlainText(text);
}

QString WindowSetFixture::text1(QWidget* window) {
    return boxText(window, "Text1");
}
QString WindowSetFixture::text2(QWidget* window) {
    return boxText(window, "Text2");
}
QString WindowSetFixture::label2(QWidget* window) {
    return panelText(window, "Label2");
}
QString WindowSetFixture::label3(QWidget* window) {
    return panelText(window, "Label3");
}

void WindowSetFixture::deleteClosedForms() {
    // Delivers only the queued DeferredDelete events, for every receiver (nullptr), without
    // running an event loop; deleteLater requests therefore take effect at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace vc::testing
