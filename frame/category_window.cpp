/*
 * Keeps a category's settings, tables and zeroed ResultValue variables for the whole run, and
 * makes the form on demand through the holder, so a close removes only the form and the next show
 * builds a fresh one over the same results.
 */
#include "category_window.h"

#include "show_normal.h"
#include "window_placement.h"

namespace vc {

CategoryWindow::CategoryWindow(CategoryId id, WindowCommands& commands, Services& services)
    : settings_(frameSettings(id)), tables_(categoryTable(id)),
      results_(tables_.resultValueCount(), ResultValue{0}), commands_(commands),
      services_(services) {}

// Creating the form runs its Load, which centres it on the screen.
CategoryForm& CategoryWindow::formCreated() {
    if (CategoryForm* form = form_.get())
        return *form;
    CategoryForm& form = form_.create(settings_, tables_, results_, commands_, services_);
    // The form is the connection's context, so the connection goes when the form is deleted.
    QObject::connect(&form, &CategoryForm::closeRequested, &form, [this] { close(); });
    PlaceForm(form, PlaceFormCentered);
    return form;
}

void CategoryWindow::show() {
    ShowNormalAndActive(formCreated());
}

void CategoryWindow::hide() {
    formCreated().hide();
}

void CategoryWindow::close() {
    form_.close();
}

} // namespace vc
