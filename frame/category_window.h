#pragma once
// A category window as the program knows it from start to end: its tables and its
// ResultValue variables, and the on-screen form that the first show or hide creates and
// a double-click closes.

#include "category_form.h"
#include "core/window_tables.h"
#include "form_holder.h"
#include "frame_settings.h"

#include <vector>

namespace vc {

class Services;
class WindowCommands;

class CategoryWindow {
public:
    CategoryWindow(CategoryId id, WindowCommands& commands, Services& services);

    CategoryId id() const { return settings_.id; }
    const FrameSettings& settings() const { return settings_; }
    const WindowTables& tables() const { return tables_; }
    const std::vector<ResultValue>& resultValues() const { return results_; }

    bool exists() const { return form_.exists(); }
    CategoryForm* form() const { return form_.get(); }

    void show();  // creates the form first if need be
    void hide();  // creates the form first if need be
    void close(); // the form goes; the ResultValue variables stay

private:
    CategoryForm& formCreated();

    const FrameSettings& settings_;
    WindowTables tables_;
    std::vector<ResultValue> results_;
    WindowCommands& commands_;
    Services& services_;
    FormHolder<CategoryForm> form_;
};

} // namespace vc
