#pragma once

#include "forms/RowSourceModel.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class LedgerGrid;
class MessageService;
class QDateEdit;
class QDialog;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QWidget;

// The filter box, laid out as a grid so that its rows line up: captions in
// column 0 (under "Data Inicial:"), fields from column 1 on (under the first
// date). Row 0 is the dates' row; "Filtrar" closes it after the window's own
// fields on that row.
struct LedgerFilter {
    QGroupBox *box = nullptr;
    QGridLayout *grid = nullptr;

    // Adds `widget` to the dates' row, after what is there; a stretching one
    // takes the width left over.
    void onDatesRow(QWidget *widget, bool stretches = false);
    // Starts a row under the others with `caption` in the captions' column;
    // gives the row, whose fields go from column 1 on.
    int addRow(const QString &caption);

    int datesRowEnd = 0; // the first free column of the dates' row
};

// What one ledger window (cash, commissions, stock movements) adds to the shape
// they share. The hooks run while the window is built, in the order of the
// fields on screen: creation order is tab order.
struct LedgerWindowShape {
    QString title{};
    QString heading{}; // the bold line above the filter; none when empty
    QString filterCaption = QStringLiteral("Filtro");
    RowSource *rows = nullptr;
    std::vector<GridColumn> columns{};
    QSize size{};
    bool enterMovesOn = false;
    // The window's own filter fields, made after the date pickers and before
    // "Filtrar": on the dates' row or on rows of their own below it.
    std::function<void(LedgerFilter &filter)> filterFields{};
    // A box beside the filter group (the commissions' "Mostrar").
    std::function<QWidget *()> besideFilter{};
    // Fields on the left of the bottom line (balance, totals).
    std::function<void(QHBoxLayout *line)> bottomFields{};
    // The bottom buttons before "Fechar", left to right.
    QStringList buttons{};
};

// The parts of a built ledger window the window itself works with.
struct LedgerWindowFrame {
    QDateEdit *dataInicial = nullptr;
    QDateEdit *dataFinal = nullptr;
    QPushButton *filtrar = nullptr;
    LedgerGrid *grid = nullptr;
    std::vector<QPushButton *> buttons; // as named in the shape
    QPushButton *fechar = nullptr;

    // Builds the whole window into `window`; failed reads of the grid are
    // reported through `messages`.
    static LedgerWindowFrame build(QDialog *window, MessageService &messages, const LedgerWindowShape &shape);
};
