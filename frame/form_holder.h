#pragma once
// A window object's on-screen form: made by the first show or hide, gone when the window
// is closed, made anew by the next show or hide. The object that holds it lives on.

#include "show_after_withdrawal.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

namespace vc {

// Calls back when the window manager closes the form (its close button, Alt+F4, its
// window menu), so that such a close unloads the form as the program's own close does.
class WindowManagerCloseWatcher : public QObject {
public:
    WindowManagerCloseWatcher(QWidget& form, std::function<void()> onClose);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> onClose_;
};

template <class Form> class FormHolder {
public:
    FormHolder() = default;
    FormHolder(const FormHolder&) = delete;
    FormHolder& operator=(const FormHolder&) = delete;
    ~FormHolder() { delete form_.data(); }

    Form* get() const { return form_.data(); }
    bool exists() const { return !form_.isNull(); }

    template <class... Args> Form& create(Args&&... args) {
        form_ = new Form(std::forward<Args>(args)...);
        new WindowManagerCloseWatcher(*form_, [this] { close(); });
        KeepShowsThroughWithdrawal(*form_);
        return *form_;
    }

    // Closing may start inside one of the form's own event handlers, so the form is
    // taken off the screen now and deleted once that handler has returned.
    void close() {
        if (Form* form = form_.data()) {
            form_.clear();
            form->hide();
            form->deleteLater();
        }
    }

private:
    QPointer<Form> form_;
};

} // namespace vc
