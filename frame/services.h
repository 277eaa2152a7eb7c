#pragma once
// What the windows ask of the desktop that would wait for the user or end the process:
// the message box, the font dialog and the end of the program. Tests put their own in.

#include <QFont>
#include <QString>

#include <optional>

class QWidget;

namespace vc {

enum class MessageIcon { Information, Warning };

class Services {
public:
    virtual ~Services() = default;

    // A modal message box with a single OK button; returns when it is closed.
    virtual void showMessage(QWidget* parent, MessageIcon icon, const QString& title,
                             const QString& text) = 0;
    // The modal font dialog; nothing on Cancel.
    virtual std::optional<QFont> chooseFont(QWidget* parent) = 0;
    // Ends the program at once: no window is asked and nothing more of the program runs.
    virtual void endProgram() = 0;
};

// The real desktop.
class DesktopServices final : public Services {
public:
    void showMessage(QWidget* parent, MessageIcon icon, const QString& title,
                     const QString& text) override;
    std::optional<QFont> chooseFont(QWidget* parent) override;
    [[noreturn]] void endProgram() override;
};

} // namespace vc
