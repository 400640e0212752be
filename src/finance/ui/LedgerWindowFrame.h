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
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;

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
    // "Filtrar": `firstLine` is the dates' line ("Filtrar" closes it), `group`
    // takes further lines.
    std::function<void(QGroupBox *filter, QVBoxLayout *group, QHBoxLayout *firstLine)> filterFields{};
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
