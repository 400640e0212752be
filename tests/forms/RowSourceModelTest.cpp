#include "db/DbError.h"
#include "forms/RowSourceModel.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Rows whose pages cannot be read while `broken` is set, as a list does when
// the connection goes away under a grid.
class BreakingRows : public RowSource
{
public:
    int rowCount() const override { return 30; }
    SqlValue cell(int row, const QString &) override
    {
        ++reads;
        if (broken)
            throw DbError(DbError::Category::Connection, QStringLiteral("conexão perdida"));
        return SqlValue(QStringLiteral("Linha %1").arg(row));
    }
    bool hasMoreRows() const override { return true; }
    void readMoreRows() override
    {
        if (broken)
            throw DbError(DbError::Category::Connection, QStringLiteral("conexão perdida"));
    }

    bool broken = false;
    int reads = 0;
};

QString shown(RowSourceModel &model, int row) { return model.index(row, 0).data().toString(); }

} // namespace

// A failed read is told once, after the painting, not once per cell; the rows
// then show empty without asking the source again, until it reads its rows anew.
TEST(RowSourceModel, AFailedReadIsToldOnceAndTheRowsShowEmptyUntilTheNextRead)
{
    BreakingRows rows;
    RowSourceModel model(
        rows, {{.column = QStringLiteral("X"), .title = QStringLiteral("X"), .format = {}, .alignRight = false}});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QStringList told;
    model.setFailureReport([&](const QString &text) { told << text; });
    EXPECT_EQ(shown(model, 3), QStringLiteral("Linha 3"));

    rows.broken = true;
    for (int row = 0; row < 30; ++row)
        EXPECT_EQ(shown(model, row), QString());
    model.fetchMore({});
    EXPECT_TRUE(told.isEmpty()) << "never from inside the painting";
    QCoreApplication::processEvents();
    EXPECT_EQ(told, QStringList{QStringLiteral("conexão perdida")});
    EXPECT_TRUE(model.failed());
    EXPECT_FALSE(model.canFetchMore({}));

    const int readsWhenFailed = rows.reads;
    EXPECT_EQ(shown(model, 5), QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(rows.reads, readsWhenFailed);
    EXPECT_EQ(told.size(), 1);

    rows.broken = false;
    model.reset();
    EXPECT_FALSE(model.failed());
    EXPECT_EQ(shown(model, 5), QStringLiteral("Linha 5"));
    EXPECT_EQ(told.size(), 1);
}
