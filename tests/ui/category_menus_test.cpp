// Every category window, driven only by its tables: its menu bar holds the family menus
// as the tables list them, then the frame menus; and every unit item converts by clicks
// exactly as the conversion core does.

#include "tests/core/conversion_helpers.h"
#include "tests/ui/ui_test_support.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <memory>

namespace vc {
namespace {

using testing::WindowSetFixture;

// One line per menu entry: its level, kind, name and caption.
QString describe(int level, const char* kind, const QString& name, const QString& caption = {}) {
    // Builds a line such as 2 item mnuFoo "Bar". Separators get an empty caption.
    return QStringLiteral("%1 %2 %3 \"%4\"").arg(level).arg(QLatin1String(kind), name, caption);
}

// Walks the shown menu depth first: a submenu's line comes before its own entries, which sit one
// level deeper. Checkable actions are told apart from plain items.
void describeShown(const QAction* action, int level, QStringList& lines) {
    if (const QMenu* menu = action->menu()) {
        lines << describe(level, "submenu", menu->objectName(), action->text());
        for (const QAction* inner : menu->actions())
            describeShown(inner, level + 1, lines);
    } else if (action->isSeparator()) {
        lines << describe(level, "separator", action->objectName());
    } else {
        lines << describe(level, action->isCheckable() ? "checkable item" : "item",
                          action->objectName(), action->text());
    }
}

// Builds the same lines from the designed menu tree, using each entry's level as given. A unit
// entry must name an item the tables can find, since findItem is dereferenced. Source items are
// checkable and take the source caption; target items are plain and take the target caption.
QStringList describeDesigned(const WindowTables& tables, const MenuTree& tree) {
    QStringList lines;
    for (const MenuEntry& entry : tree) {
        const QString name = QString::fromUtf8(entry.name.data(), qsizetype(entry.name.size()));
        switch (entry.kind) {
        case MenuKind::Submenu:
            lines << describe(
                entry.level, "submenu", name,
                QString::fromUtf8(entry.caption.data(), qsizetype(entry.caption.size())));
            break;
        case MenuKind::Separator:
            lines << describe(entry.level, "separator", name);
            break;
        case MenuKind::UnitEntry: {
            const UnitRef ref = *tables.findItem(entry.name);
            const UnitItem& unit = tables.families()[ref.family].unit(ref.unit);
            const bool source = ref.role == ItemRole::Source;
            const std::string_view caption = source ? unit.source.caption : unit.target.caption;
            lines << describe(entry.level, source ? "checkable item" : "item", name,
                              QString::fromUtf8(caption.data(), qsizetype(caption.size())));
            break;
        }
        }
    }
    return lines;
}

// Passes the length explicitly, since a string_view need not end in a null character.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

class CategoryMenusTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowSetFixture> ui;

private slots:
    void init() { ui = std::make_unique<WindowSetFixture>(); }
    void cleanup() { ui.reset(); }

    void menuBarMirrorsTheTables_data();
    void menuBarMirrorsTheTables();
    // Reuses the same rows: one per category.
    void everyUnitConvertsAsTheCoreDoes_data() { menuBarMirrorsTheTables_data(); }
    void everyUnitConvertsAsTheCoreDoes();
};

void CategoryMenusTest::menuBarMirrorsTheTables_data() {
    QTest::addColumn<CategoryId>("id");
    for (const CategoryId id : kAllCategories)
        QTest::newRow(categoryTable(id).windowName.data()) << id;
}

// The menu bar must hold one menu per designed family menu, in table order, followed by exactly
// three frame menus: Edit, Options and Help. That is why the count is families + 3.
void CategoryMenusTest::menuBarMirrorsTheTables() {
    QFETCH(CategoryId, id);
    auto* window = qobject_cast<QMainWindow*>(ui->showCategory(id));
    QVERIFY(window);
    const WindowTables& tables = ui->windows.category(id).tables();
    const QList<QAction*> top = window->menuBar()->actions();
    const auto families = qsizetype(tables.table().menuBar.size());
    QCOMPARE(top.size(), families + 3);
    for (qsizetype m = 0; m < families; ++m) {
        QStringList shown;
        describeShown(top[m], 1, shown);
        QCOMPARE(shown, describeDesigned(tables, tables.table().menuBar[std::size_t(m)]));
    }
    QCOMPARE(top[families]->objectName(), QStringLiteral("mnuEdit"));
    QCOMPARE(top[families + 1]->objectName(), QStringLiteral("mnuOptions"));
    QCOMPARE(top[families + 2]->objectName(), QStringLiteral("mnuHelp"));
}

// Every source ticked in turn, then every other target of its family chosen.
void CategoryMenusTest::everyUnitConvertsAsTheCoreDoes() {
    QFETCH(CategoryId, id);
    QWidget* window = ui->showCategory(id);
    const WindowTables& tables = ui->windows.category(id).tables();
    // One input, 12.5, for every pair. It is re-entered before each target is chosen.
    const QString input = QStringLiteral("12.5");
    for (const QuantityFamily& family : tables.families()) {
        for (std::size_t s = 0; s < family.unitCount(); ++s) {
            const ItemText& source = family.unit(s).source;
            // A false return from trigger ends the whole test function here, so no further pairs
            // of this window are tried.
            if (!ui->trigger(window, qs(source.name)))
                return;
            // Ticking a source shows its label, checks it, and disables the same unit's target.
            // That is why the t == s pair is skipped below.
            QCOMPARE(ui->label2(window), qs(source.label));
            QVERIFY(ui->action(window, qs(source.name))->isChecked());
            QVERIFY(!ui->action(window, qs(family.unit(s).target.name))->isEnabled());
            for (std::size_t t = 0; t < family.unitCount(); ++t) {
                if (t == s)
                    continue;
                const ItemText& target = family.unit(t).target;
                // The core's result for the same tables, source, input and target is the text the
                // window must show.
                const std::string expected =
                    testing::convertText(tables, source.name, input.toStdString(), target.name);
                // The result text and message count are recorded first. An overflowing pair must
                // leave the text unchanged and add exactly one message.
                const QString before = ui->text2(window);
                const std::size_t messages = ui->services.messages.size();
                ui->setText1(window, input);
                if (!ui->trigger(window, qs(target.name)))
                    return;
                QCOMPARE(ui->label3(window), qs(target.label));
                if (expected == testing::kOverflow) {
                    QCOMPARE(ui->text2(window), before);
                    QCOMPARE(ui->services.messages.size(), messages + 1);
                } else {
                    QCOMPARE(ui->text2(window).toStdString(), expected);
                }
            }
        }
    }
}

} // namespace vc

QTEST_MAIN(vc::CategoryMenusTest)
#include "category_menus_test.moc"
