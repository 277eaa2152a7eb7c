#pragma once
// The on-screen form of a category window: the family menus and the frame menus, the top
// strip with Erase, Exit Program and the close hint, the two unit panels with the
// window's picture, and the input and result boxes.

#include "core/window_tables.h"
#include "frame_settings.h"

#include <QMainWindow>

#include <memory>
#include <vector>

namespace vc {

class FamilyMenus;
class Panel3D;
class PictureBox;
class Services;
class TextBox;
class WindowCommands;

class CategoryForm : public QMainWindow {
    Q_OBJECT
public:
    CategoryForm(const FrameSettings& settings, const WindowTables& tables,
                 std::vector<ResultValue>& results, WindowCommands& commands, Services& services);
    ~CategoryForm() override;

    TextBox& input() const { return *text1_; }
    TextBox& result() const { return *text2_; }

signals:
    // A double-click on one of the panels or the picture asks to close the window.
    void closeRequested();

private:
    void buildTopStrip(const FrameSettings& settings, QWidget& client, WindowCommands& commands);
    void buildMainPanel(const FrameSettings& settings, QWidget& client);
    void buildMenus(const FrameSettings& settings, const WindowTables& tables,
                    std::vector<ResultValue>& results, WindowCommands& commands);
    TextBox& focusedBox() const;
    void closeOnDoubleClick(Panel3D* panel);

    Services& services_;
    Panel3D* label2_ = nullptr;
    Panel3D* label3_ = nullptr;
    TextBox* text1_ = nullptr;
    TextBox* text2_ = nullptr;
    std::unique_ptr<FamilyMenus> familyMenus_;
};

} // namespace vc
