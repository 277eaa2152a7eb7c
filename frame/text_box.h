#pragma once
// The input and result boxes: editable plain text whose typed keys may pass a key filter
// first. Pasted, dropped and middle-clicked text is never filtered, and always goes in as
// plain text.

#include <QPlainTextEdit>

#include <functional>

namespace vc {

// Gets the typed character's code and the selection start; gives the code to insert, or
// 0 to insert nothing.
using KeyFilter = std::function<int(int keyCode, int selectionStart)>;

class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    void setKeyFilter(KeyFilter filter);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    KeyFilter keyFilter_;
};

} // namespace vc
