#pragma once

#include "values/Decimal.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QString>

// A fresh database holding one order ("00000042") of a customer with a
// delivery person, and helpers to add items and change the order; the session
// has the company's name and telephone and the clock a fixed moment.
class TicketFixture : public DatabaseTest
{
protected:
    void SetUp() override;

    static Decimal dec(const char *text) { return *Decimal::parse(QString::fromLatin1(text), u'.'); }
    void addItem(const QString &code, const QString &description, const char *quant, const char *valor,
                 const QString &obs = {});
    void addItems(int count);
    void set(const QString &assignments, const Params &params = {});
    void setCustomer(const QString &assignments, const Params &params = {});

    // Compares with the golden file tests/orders/golden/<name>.
    static void expectGolden(const QString &name, const QByteArray &actual)
    {
        ::expectGolden(goldenPath("orders", name), actual);
    }

    int m_sequence = 0;
};
