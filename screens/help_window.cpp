#include "help_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace otcalc {

HelpWindow::HelpWindow(const QList<HelpRow>& rows, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Обозначения"));

    auto* table = new QTableWidget(static_cast<int>(rows.size()), 5, this);
    table->setObjectName(QStringLiteral("symbols"));
    table->setHorizontalHeaderLabels(
        {tr("Обозначение"), tr("Значение"), tr("Единица"), tr("По-английски"), tr("Где взять")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(true);
    table->verticalHeader()->hide();
    // Rows as high as their wrapped texts at the columns' present widths.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (int row = 0; row < rows.size(); ++row) {
        const HelpRow& r = rows[row];
        const QString cells[] = {r.symbol, r.meaning, r.unit, r.english, r.whereToRead};
        for (int column = 0; column < 5; ++column)
            table->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::Interactive);
    header->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(3, QHeaderView::Interactive);
    header->setSectionResizeMode(4, QHeaderView::Stretch);
    table->setColumnWidth(1, 260);
    table->setColumnWidth(3, 200);

    auto* rule =
        new QLabel(tr("В полях ввода дробная часть числа отделяется точкой: 0.85, а не 0,85. "
                      "Запятая заканчивает число: «0,85» читается как 0. Пустое поле читается как 0."),
                   this);
    rule->setObjectName(QStringLiteral("decimalRule"));
    rule->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addWidget(rule);
    resize(960, 560);
}

}  // namespace otcalc
