#pragma once

#include "db/SqlValue.h"

#include <QString>
#include <functional>

// One grid column: the table column it shows, its title, and how its value
// is written (plain text when no formatter is given).
struct GridColumn {
    QString column;
    QString title;
    std::function<QString(const SqlValue &)> format;
    bool alignRight = false;
};

// The rows a grid shows, whatever reads them: a list that stands for all its
// rows and reads each page when first shown, rows read a page at a time as
// the grid scrolls, or rows read at once.
class RowSource
{
public:
    virtual ~RowSource() = default;

    // The rows there are now.
    virtual int rowCount() const = 0;
    // A column of a row, null when the row lacks it. May read the row's page
    // and raise DbError when it cannot.
    virtual SqlValue cell(int row, const QString &column) = 0;
    // Rows beyond rowCount() that are read when the grid reaches the end.
    virtual bool hasMoreRows() const { return false; }
    // Reads them (some or all); raises DbError when it cannot.
    virtual void readMoreRows() {}
};
