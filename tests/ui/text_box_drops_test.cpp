// What a drop from another program leaves in the boxes: its plain text, unfiltered, as a
// paste leaves; whatever formats it offers, or none.

#include "tests/ui/ui_test_support.h"

#include <QApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

namespace vc {
namespace {

using Formats = QList<std::pair<QString, QString>>; // format, data; in the offered order

// Drags the data over the box from outside and drops it, as the window system hands on a
// drag from another program; gives whether the box took it.
bool dropOn(QPlainTextEdit& box, const QMimeData& data, QPoint place) {
    QWidget* target = box.viewport();
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(place, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(place, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(place, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

} // namespace

class TextBoxDropsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::WindowSetFixture> ui;
    QWidget* window = nullptr;

private slots:
    void init() {
        ui = std::make_unique<testing::WindowSetFixture>();
        window = ui->showCategory(CategoryId::Length);
    }
    void cleanup() { ui.reset(); }

    void drop_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<Formats>("formats");
        QTest::addColumn<QString>("after");
        QTest::newRow("plain text on the input box, unfiltered")
            << "Text1" << Formats{{"text/plain", "x-1"}} << "12345x-1";
        QTest::newRow("plain text on the result box")
            << "Text2" << Formats{{"text/plain", "12.5"}} << "1234512.5";
        QTest::newRow("Markdown first, with a picture")
            << "Text1"
            << Formats{{"text/markdown", "**7** ![](picture.png)"},
                       {"text/plain", "**7** ![](picture.png)"}}
            << "12345**7** ![](picture.png)";
        QTest::newRow("nothing offered") << "Text1" << Formats{} << "12345";
    }

    void drop() {
        QFETCH(QString, box);
        QFETCH(Formats, formats);
        QFETCH(QString, after);
        auto* target = window->findChild<QPlainTextEdit*>(box);
        target->setPlainText(QStringLiteral("12345"));
        QMimeData data;
        for (const auto& [format, text] : formats)
            data.setData(format, text.toUtf8());
        const bool taken = dropOn(*target, data, QPoint(target->width() - 8, target->height() / 2));
        QCOMPARE(taken, !formats.isEmpty());
        QCOMPARE(target->toPlainText(), after);
    }
};

} // namespace vc

QTEST_MAIN(vc::TextBoxDropsTest)
#include "text_box_drops_test.moc"
