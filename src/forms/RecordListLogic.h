#pragma once

#include "db/Database.h"
#include "db/ResultSet.h"
#include "forms/RowSource.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <set>
#include <unordered_map>
#include <vector>

struct AppContext;
class Params;

// One order a list offers: the radio button's caption, the column the rows
// are ordered and searched by, and the search label it shows.
struct ListOrder {
    QString label;
    QString column;
    QString searchLabel;
};

// What makes one list (a register list or a lookup) different from another.
struct ListDescription {
    enum class ClearSearch { Never, OnShow, OnShowAndOrder };
    enum class NormaliseAt { Search, LeavingField };

    QString caption;
    QString heading; // lookups only
    QString codeOrderLabel = QStringLiteral("Código");
    QString nameOrderLabel;   // "Nome" or "Descrição"
    QStringList filterLabels; // empty: no filter group
    QString searchGroupTitle; // empty: "Busca" without a filter group, "Busca:" with one
    QString searchLabelOnShow;
    QString searchLabelCode;
    QString searchLabelName;
    ClearSearch clearSearch = ClearSearch::OnShow;
    NormaliseAt normaliseAt = NormaliseAt::Search;
    // Entering the search field selects the whole search text.
    bool selectSearchOnEntry = false;
    // The orders offered, in the order of their buttons; empty: by code and by
    // name, from the labels and columns above.
    std::vector<ListOrder> orders;
    int orderOnShow = 1; // the order every showing starts in
    // A new order keeps the selected row (otherwise the first row is selected).
    bool orderKeepsRow = false;
    // The list statement for an order (true: by code) and a filter index.
    std::function<QString(bool byCode, int filter)> statement;
    // Without a statement: the rows of this "Select ... From ..." ordered by
    // the chosen order's column, kept to the chosen filter's condition
    // (`filterConditions`, one a filter label; empty: every row).
    QString select;
    QStringList filterConditions;
    // How a typed code is brought to the stored form before a code search.
    std::function<QString(const QString &)> normaliseCode;
    QString codeColumn;
    QString nameColumn;
    std::vector<GridColumn> columns;
    bool striped = true;
    bool titleBarButtons = false;
    // Own: the program's own buttons (TBitBtnV, TRadioButtonV), and the focus
    // left where the window puts it on showing instead of in the search field.
    enum class Controls { Plain, Own };
    Controls controls = Controls::Plain;
    // Module codes behind "Novo", "Altera", "Exclui", "Consulta"; empty for lookups.
    QStringList gateCodes;
    QString addButtonCaption = QStringLiteral("Novo");
    QString changeButtonCaption = QStringLiteral("Altera");
    QString deleteButtonCaption = QStringLiteral("Exclui");
    // What "Altera", "Exclui" and "Consulta" say on an empty list instead of
    // opening the data window; empty: they open it.
    QStringList emptyListMessages;
};

// The list shape shared by the register lists and the lookups: the order
// choice, the optional filter, and the case-sensitive prefix search that moves
// the selection. The grid stands for the whole list: its rows are read a page
// at a time, by position, the first time they are shown. What would hold up
// the first screen or a search (counting the whole list, and the rows before
// the row a search landed on) waits for settle(), which the window runs as
// soon as those rows are shown; until then the size is the rows read.
class RecordListLogic : public RowSource
{
public:
    enum class Button { Novo, Altera, Exclui, Consulta };
    static constexpr int kPageRows = 100;

    RecordListLogic(AppContext &ctx, ListDescription description);
    ~RecordListLogic() override = default;
    RecordListLogic(const RecordListLogic &) = delete;
    RecordListLogic &operator=(const RecordListLogic &) = delete;

    const ListDescription &description() const { return m_desc; }

    // Every showing: ordered by name, first filter, search label and text reset
    // as described, list read again.
    void show();
    // The order at `index` of the description's orders.
    void chooseOrderAt(int index);
    // The code order (true) or the name order of a two-order list.
    void chooseOrder(bool byCode);
    void chooseFilter(int filter);
    // Re-reads the list keeping order and filter; the selection stays on the
    // same code when it is still there, otherwise on the first row.
    void reload();

    const std::vector<ListOrder> &orders() const { return m_orders; }
    int order() const { return m_order; }
    bool byCode() const { return orderColumn() == m_desc.codeColumn; }
    int filter() const { return m_filter; }
    QString searchLabel() const { return m_searchLabel; }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text) { m_searchText = text; }
    // Leaving the search field: the code form is applied there when the
    // description says so.
    void leaveSearch();
    // "Busca": moves the selection to the first row whose code or name begins
    // with the search text (case-sensitive). False, and no move, when none does.
    // When that row is past the rows read, the rows from it on are read and
    // the rows before it are counted by settle().
    bool search();

    // The rows of the grid: the whole list once settled.
    int size() const { return m_size; }
    // A column of a row, reading the row's page the first time; null past the
    // end. Raises DbError when the page cannot be read.
    SqlValue value(int row, const QString &column);
    // Counts what the last read left to count; true when the size or the
    // positions changed (the grid shows the rows again).
    bool settle();
    bool settled() const { return !m_countPending && m_pendingPrefix.isNull(); }
    // The grid's rows.
    int rowCount() const override { return size(); }
    SqlValue cell(int row, const QString &column) override { return value(row, column); }

    int current() const { return m_current; } // -1 on an empty list
    void setCurrent(int row);
    // Code of the selected row; empty on an empty list.
    QString currentCode() const;

    // The module gate of a list button; shows the warning itself.
    bool gate(Button button);
    // False, with the description's message, when a button that needs a row
    // is pressed on an empty list.
    bool mayOpen(Button button);
    // A grid's failed read, shown once through the message seam.
    void reportFailure(const QString &text);

    // Until called again, the list holds only the rows with these codes (the
    // customers a telephone's digits found), through every showing; empty:
    // every row.
    void showOnly(QStringList codes) { m_only = std::move(codes); }

protected:
    AppContext &m_ctx;

private:
    // Forgets every row and reads the first page; the count waits for settle().
    void read();
    void readPage(int page);
    void keep(const ResultSet &rows, int firstPosition);
    int count(const QString &sql, const Params &params);
    bool searchDatabase(const QString &column, const QString &prefix);
    // Puts the selection on `code`, read again from the database; false when
    // the code is no longer listed.
    bool locate(const QString &code);
    QString orderColumn() const { return m_orders[m_order].column; }
    ResultSet page(int skip, int rows);
    // The description's statement for the order and filter, kept to showOnly's codes.
    QString baseStatement() const;
    Params withOnly(Params params) const;
    QStringList m_only;

    ListDescription m_desc;
    std::vector<ListOrder> m_orders;
    std::unordered_map<int, Row> m_rows; // rows read so far, by position
    std::set<int> m_pagesRead;
    int m_size = 0;
    int m_total = -1; // rows of the whole list, -1 until counted
    bool m_countPending = false;
    // Set after a search landed past the rows read: the positions count from
    // its row until settle() counts the rows before it.
    QString m_pendingPrefix;
    int m_order = 0;
    int m_filter = 0;
    int m_current = -1;
    QString m_searchLabel;
    QString m_searchText;
};
