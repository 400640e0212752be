/*
 * Golden-file tests for the text ticket. Each TextCase names a golden file and picks 80 or 40
 * columns, notes on or off, a line count given as text, and a function that shapes the order. The
 * parameterised test runs that function, loads order 00000042, checks that no line is wider than
 * the paper, and compares TicketText::bytes with the golden file. Further tests pin the column
 * layout of one item, the fallback of nroLin and the byte encoding.
 */
#include "TicketFixture.h"

#include "orders/TicketData.h"
#include "orders/TicketText.h"

#include <functional>

namespace {

// A long delivery reference, used to test long text on both paper widths.
const QString kLongReference = QStringLiteral(
    "Casa amarela de esquina com portão de ferro, interfone quebrado, bater palmas; cachorro bravo no quintal, "
    "entregar pela janela da cozinha nos fundos; ponto: mercado Dois Irmãos, ao lado da farmác");

struct TextCase {
    const char *name;
    bool wide;
    bool obs;
    QString nroLin;
    std::function<void(TicketFixture &)> setUp;
};

// The protected helpers are made public here, so the free setup functions, which receive only a
// TicketFixture reference, can call them after a static_cast.
class TicketGolden : public TicketFixture, public ::testing::WithParamInterface<TextCase>
{
public:
    using TicketFixture::addItem;
    using TicketFixture::addItems;
    using TicketFixture::set;
    using TicketFixture::setCustomer;
};

void threeItems(TicketFixture &f)
{
    // The cast holds because each setUp is run on a TicketTextGolden object, and TicketTextGolden
    // derives from TicketGolden.
    auto &t = static_cast<TicketGolden &>(f);
    t.addItem(QStringLiteral("101"), QStringLiteral("Pizza Calabresa Grande"), "1", "45.90",
              QStringLiteral("Sem cebola"));
    t.addItem(QStringLiteral("7"), QStringLiteral("Refrigerante 2L"), "2", "12.50");
    // The third item has a note made only of blanks, to test how such a note prints.
    t.addItem(QStringLiteral("2001"), QStringLiteral("Esfiha de Carne"), "6", "4.75", QStringLiteral("   "));
}

void plain(TicketFixture &f)
{
    auto &t = static_cast<TicketGolden &>(f);
    threeItems(f);
    // No delivery person, no sending time and no change.
    t.set(QStringLiteral("PED_CodEnt = Null, PED_DataS = Null, PED_HoraS = Null, PED_Troco = 0"));
}

void withChange(TicketFixture &f)
{
    threeItems(f);
    // The same three items, with 10.00 of change.
    static_cast<TicketGolden &>(f).set(QStringLiteral("PED_Troco = 10.00"));
}

void manyItems(TicketFixture &f)
{
    auto &t = static_cast<TicketGolden &>(f);
    // Forty-four numbered items, a forty-fifth with a note, and a set return time make a long
    // ticket.
    t.addItems(44);
    t.addItem(QStringLiteral("45"), QStringLiteral("Produto 45"), "1", "10.00", QStringLiteral("Bem passada"));
    t.set(QStringLiteral("PED_DataT = '2026-12-10', PED_HoraT = '20:15:30'"));
}

void longTexts(TicketFixture &f)
{
    auto &t = static_cast<TicketGolden &>(f);
    t.setCustomer(
        QStringLiteral("CLI_EREFER = :r, CLI_Nome = :n"),
        {{QStringLiteral("r"), kLongReference},
         {QStringLiteral("n"), QStringLiteral("Maria da Conceição Aparecida dos Santos Nogueira de Albuquer")}});
    // A ten-letter code, a quantity with three decimals and a value with seven integer digits push
    // the column widths to their limits.
    t.addItem(QStringLiteral("ABCDEFGHIJ"), QStringLiteral("Combo Família: 2 pizzas grandes, refrigerante e so"),
              "12345.678", "1234567.89",
              QStringLiteral("Observação bem longa que passa do limite de trinta e seis caracteres e vai até 8"));
    t.addItem(QStringLiteral("8"), QStringLiteral("Água"), "2.75", "1234.56");
}

class TicketTextGolden : public TicketGolden
{
};

TEST_P(TicketTextGolden, MatchesTheGoldenBytes)
{
    const TextCase &c = GetParam();
    c.setUp(*this);
    std::optional<TicketData> t = TicketLoader::load(db, QStringLiteral("00000042"));
    ASSERT_TRUE(t);
    t->empresa = session.empNome;
    // The line count goes through TicketText::nroLin, so "x" falls back to 4 while "0" stays 0.
    const TicketText::Options options{.obs = c.obs, .nroLin = TicketText::nroLin(c.nroLin)};
    const QStringList lines =
        c.wide ? TicketText::lines80(*t, options, clock.now()) : TicketText::lines40(*t, options, clock.now());
    const int paper = c.wide ? TicketText::kWide : TicketText::kNarrow;
    // Every line must fit the chosen paper width.
    for (const QString &line : lines)
        EXPECT_LE(line.size(), paper) << line.toStdString();
    expectGolden(QString::fromLatin1(c.name) + QStringLiteral(".txt"), TicketText::bytes(lines));
}

INSTANTIATE_TEST_SUITE_P(Ticket, TicketTextGolden,
                         ::testing::Values(TextCase{"ticket80_change_notes", true, true, "4", withChange},
                                           TextCase{"ticket80_plain_no_delivery_person", true, false, "4", plain},
                                           TextCase{"ticket80_45_items", true, true, "4", manyItems},
                                           TextCase{"ticket80_long_texts", true, true, "4", longTexts},
                                           TextCase{"ticket40_change_notes", false, true, "4", withChange},
                                           TextCase{"ticket40_plain_no_delivery_person_bad_nrolin", false, false, "x",
                                                    plain},
                                           TextCase{"ticket40_long_texts", false, true, "0", longTexts}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TicketGolden, FortyColumnsPrintTheStoredFigures)
{
    // The total is 2.75 x 1234.56 = 3395.04. The 40-column line shows "2,75", "1234,56" and
    // "3.395,04". The 80-column line starts with the code padded to ten characters, then "/Água",
    // followed by "2,750", "1.234,56" and "3.395,04".
    addItem(QStringLiteral("8"), QStringLiteral("Água"), "2.75", "1234.56");
    std::optional<TicketData> t = TicketLoader::load(db, QStringLiteral("00000042"));
    ASSERT_TRUE(t);
    const QStringList narrow = TicketText::lines40(*t, {}, clock.now());
    EXPECT_TRUE(narrow.contains(QStringLiteral("Água              2,75 1234,56  3.395,04")))
        << narrow.join(u'|').toStdString();
    const QStringList wide = TicketText::lines80(*t, {}, clock.now());
    EXPECT_TRUE(wide.contains(
        QStringLiteral("         8/Água                                  2,750     1.234,56     3.395,04")))
        << wide.join(u'|').toStdString();
}

TEST(TicketText, NroLinFallsBackToFourOnlyWhenUnreadable)
{
    // Only unreadable text falls back: an empty string and "1.000" give 4, while "-2" is read and
    // kept.
    EXPECT_EQ(TicketText::nroLin(QStringLiteral("7")), 7);
    EXPECT_EQ(TicketText::nroLin(QStringLiteral("")), 4);
    EXPECT_EQ(TicketText::nroLin(QStringLiteral("1.000")), 4);
    EXPECT_EQ(TicketText::nroLin(QStringLiteral("-2")), -2);
}

TEST(TicketText, BytesAreWindows1252WithCrLf)
{
    // Every line gets CR LF, even a line holding only a form feed, and "ã" becomes one byte in
    // Windows-1252.
    EXPECT_EQ(TicketText::bytes({QStringLiteral("D.Emissão:"), QStringLiteral("\f")}),
              QByteArray("D.Emiss\xe3o:\r\n\f\r\n"));
}

} // namespace
