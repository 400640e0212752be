/*
 * Lays out the order ticket as plain text lines for 80- and 40-column printers and encodes them
 * for the device. Each layout builds a header from the order, one line per item with right-aligned
 * figures, optional note lines, the totals and the departure and delivery times. All of it is kept
 * within the paper width. Figures shrink by dropping thousands separators, and money then drops
 * its currency symbol, before the description gives up room. encoded turns the lines into
 * Windows-1252 bytes with CR LF after each and stops at the first line that cannot be encoded.
 */
#include "orders/TicketText.h"

#include "values/BrFormat.h"
#include "access/Funcoes.h"
#include "values/Win1252.h"
#include "orders/TicketData.h"

namespace TicketText {

namespace {

const QString kFormFeed = QStringLiteral("\f");

QString left(const QString &text, int width) { return Funcoes::completaEspacos(text, width, Funcoes::Align::Left); }
QString right(const QString &text, int width) { return Funcoes::completaEspacos(text, width, Funcoes::Align::Right); }
QString hyphens(int width) { return QString(width, u'-'); }

// The exact figure with `decimals` decimals; without thousands separators
// when they would make it wider than its column.
QString figure(const Decimal &v, int decimals, int width)
{
    // withScale fixes the decimals first: 1234,5 with 2 decimals groups to "1.234,50" (8
    // characters), and in a width of 7 it becomes "1234,50".
    const QString grouped = BrFormat::number(v.withScale(decimals), decimals);
    if (grouped.size() <= width)
        return grouped;
    return QString(grouped).remove(u'.');
}

// Money right-aligned in `width`: "R$ 1.234,56"; too wide, without the
// thousands separators, and then without the currency symbol.
QString money(const Decimal &v, int width)
{
    // For 1234567,89 in width 14, "R$ 1.234.567,89" is 15 wide; dropping the dots gives "R$
    // 1234567,89", which is 13 wide and fits.
    QString text = BrFormat::money(v);
    if (text.size() > width)
        text.remove(u'.');
    if (text.size() > width)
        text.remove(QStringLiteral("R$ "));
    return right(text, width);
}

// A quantity with the decimals it really has: 2,750 -> "2,75", 3,000 -> "3".
QString quantityAsStored(const Decimal &v, int width)
{
    // Scales to 3 decimals, then strips trailing zeros one at a time. 2,750 is 2750 units and
    // becomes 275 with 2 decimals; 3,000 goes 300, 30, 3 and ends with no decimals.
    Decimal q = v.withScale(3);
    int decimals = 3;
    while (decimals > 0 && q.units() % 10 == 0) {
        q = Decimal(q.units() / 10, decimals - 1);
        --decimals;
    }
    return figure(q, decimals, width);
}

// `lead` (code and description) followed by the right-aligned figures, each
// after one space; `lead` gives up its end when the figures need the room.
QString itemLine(const QString &lead, const QStringList &figures, const QList<int> &widths, int paper)
{
    // Each figure is padded to its width after one space. A tail of figures that fit is 3 × 13 =
    // 39 characters on the 80-column ticket and 7 + 8 + 10 = 25 on the 40-column one.
    QString tail;
    for (int i = 0; i < figures.size(); ++i)
        tail += u' ' + right(figures[i], widths[i]);
    // The lead gets what the tail leaves: 80 − 39 = 41 or 40 − 25 = 15 characters. A tail as wide
    // as the paper leaves no lead, and the final cut stops the line at the paper's end.
    const int leadRoom = qMax(0, paper - int(tail.size()));
    return (lead.left(leadRoom) + tail).left(paper);
}

QString cut(const QString &line, int paper) { return line.left(paper); }

} // namespace

int nroLin(const QString &setting)
{
    bool ok = false;
    // Surrounding spaces are ignored; "" or "abc" gives kDefaultNroLin, while a negative number is
    // returned as read.
    const int n = setting.trimmed().toInt(&ok);
    return ok ? n : kDefaultNroLin;
}

QStringList lines80(const TicketData &t, const Options &options, const QDateTime &now)
{
    QStringList header;
    header << t.empresa.left(kWide) << QStringLiteral(" ")
           << QStringLiteral("                           Pedido                ")
           << QStringLiteral("Data da Emissao:") + BrFormat::date(now.date()) +
                  QStringLiteral("                                         Hora:") + BrFormat::time(now.time())
           << hyphens(kWide)
           << QStringLiteral("Pedido Nro.:") + t.codigo + QStringLiteral("  Data/Hora do Pedido:") +
                  BrFormat::date(t.data) + QStringLiteral(" - ") + BrFormat::time(t.hora);
    // The courier line appears only when the order has a courier code.
    if (!t.codEnt.isEmpty())
        header << QStringLiteral("Entregador:") + t.codEnt + u'/' + t.entNome;
    header << QStringLiteral("Cliente:") + t.codCli + u'/' + t.cliNome << QStringLiteral("Telefone:") + t.fone
           << QStringLiteral("Endereco:") + t.ender + QStringLiteral(" Numero:") + t.numero
           << QStringLiteral("Bairro:") + left(t.bairro, 30) + QStringLiteral(" Cidade:") + left(t.cid, 30)
           << QStringLiteral("Complemento:") + t.comple << QStringLiteral("Referencia:") + t.erefer.left(69)
           << t.erefer.mid(69, kWide) << hyphens(kWide)
           << QStringLiteral("Cod.Prod.  Descricao Produto                    Quant.      V.Unit.      V.Total")
           << hyphens(kWide);
    // The header is cut once here and repeated unchanged on every following page.
    for (QString &line : header)
        line = cut(line, kWide);

    QStringList out = header;
    int onPage = 0;
    for (const TicketItem &item : t.items) {
        // After 40 items, a form feed and the full header start the next page; note lines don't
        // count toward the 40.
        if (onPage == kItemsPerPage) {
            out << kFormFeed << header;
            onPage = 0;
        }
        // The description is cut and padded to 30, so the lead is the product code, a slash and 30
        // characters before itemLine trims it.
        out << itemLine(item.codPro + u'/' + left(item.descricao.left(30), 30),
                        {figure(item.quant, 3, 12), figure(item.valor, 2, 12), figure(item.total, 2, 12)}, {12, 12, 12},
                        kWide);
        ++onPage;
        if (options.obs && !item.obs.trimmed().isEmpty())
            out << item.obs.left(kWide);
    }

    // The change line is printed only for a positive amount.
    if (t.troco > Decimal())
        out << hyphens(kWide) << QStringLiteral("Troco para Levar para o Cliente..:") + money(t.troco, 16);
    out << hyphens(kWide) << QStringLiteral("Valor dos Produtos...................:") + money(t.valorProdutos(), 16)
        << QStringLiteral("Valor da Entrega.....................:") + money(t.valorEntrega(), 16)
        << QStringLiteral("Desconto.............................:") + money(t.desconto, 16)
        << QStringLiteral("Valor Total com Desconto.............:") + money(t.total, 16) << QStringLiteral("  ");
    // Here a null time, not a null date, selects the blank form; the 40-column layout tests the
    // date instead.
    const QString saida = t.horaS.isNull() ? QStringLiteral("Data/Hora Saida:__/__/___ - __:__")
                                           : QStringLiteral("Data/Hora Saida:") + BrFormat::date(t.dataS) +
                                                 QStringLiteral(" - ") + BrFormat::time(t.horaS);
    const QString entrega = t.horaT.isNull() ? QStringLiteral(" Data/Hora Entrega:__/__/___ -  __:__")
                                             : QStringLiteral(" Data/Hora Entrega:") + BrFormat::date(t.dataT) +
                                                   QStringLiteral(" - ") + BrFormat::time(t.horaT);
    // Departure and delivery share one line cut at 80, and a form feed ends the ticket.
    out << cut(saida + entrega, kWide) << kFormFeed;
    return out;
}

QStringList lines40(const TicketData &t, const Options &options, const QDateTime &now)
{
    QStringList out;
    out << t.empresa.left(kNarrow) << QStringLiteral(" ") << QStringLiteral("                 Pedido                ")
        << QStringLiteral("D.Emissão:") + BrFormat::date(now.date()) + QStringLiteral(" Hora:") +
               BrFormat::time(now.time())
        << hyphens(kNarrow) << QStringLiteral("Ped.Nro.:") + t.codigo
        << QStringLiteral("Data/Hora do Pedido:") + BrFormat::date(t.data) + u'-' + BrFormat::time(t.hora);
    if (!t.codEnt.isEmpty())
        out << QStringLiteral("Entregador:") + t.entNome.left(29);
    out << QStringLiteral("Cliente:") + t.codCli + u'/' + t.cliNome.left(21) << QStringLiteral("Telefone:") + t.fone
        << QStringLiteral("Ender.:") + t.ender.left(33)
        << QStringLiteral("Nro.:") + t.numero + QStringLiteral(" Bairro:") + t.bairro.left(17)
        << QStringLiteral("Cidade:") + left(t.cid, 30) << QStringLiteral("Complemento:") + t.comple.left(40)
        << QStringLiteral("Refer.:") + t.erefer.left(33) << t.erefer.mid(33, 40) << hyphens(kNarrow)
        << QStringLiteral("Descricao Produto Quant. V.Unit. V.Total") << hyphens(kNarrow);
    // This trims only the header built so far; the final pass below trims every line again.
    for (QString &line : out)
        line = cut(line, kNarrow);

    for (const TicketItem &item : t.items) {
        // The description is cut and padded to 15, the same room itemLine leaves when each figure
        // fits its width.
        out << itemLine(left(item.descricao.left(15), 15),
                        {quantityAsStored(item.quant, 6), figure(item.valor, 2, 7), figure(item.total, 2, 9)},
                        {6, 7, 9}, kNarrow);
        if (options.obs && !item.obs.trimmed().isEmpty()) {
            // A note gives up to 36 characters after "OBS:" and the next 40 on a second line,
            // which is skipped when those are only spaces. Anything past 76 characters is not
            // printed.
            out << QStringLiteral("OBS:") + item.obs.left(36);
            const QString rest = item.obs.mid(36, kNarrow);
            if (!rest.trimmed().isEmpty())
                out << rest;
        }
    }

    if (t.troco > Decimal())
        out << hyphens(kNarrow) << QStringLiteral("Troco para Levar p/Cli.:") + money(t.troco, 16);
    out << hyphens(kNarrow) << QStringLiteral("Valor dos Produtos.....:") + money(t.valorProdutos(), 16)
        << QStringLiteral("Valor da Entrega.......:") + money(t.valorEntrega(), 16)
        << QStringLiteral("Desconto...............:") + money(t.desconto, 16)
        << QStringLiteral("Valor Total com Desc...:") + money(t.total, 16) << QStringLiteral("  ")
        << (t.dataS.isNull() ? QStringLiteral("Data/Hora Saida..:__/__/___ - __:__")
                             : QStringLiteral("Data/Hora Saida..:") + BrFormat::date(t.dataS) + QStringLiteral(" - ") +
                                   BrFormat::time(t.horaS))
        << (t.dataT.isNull() ? QStringLiteral("Data/Hora Entrega:__/__/___ -  __:__")
                             : QStringLiteral("Data/Hora Entrega:") + BrFormat::date(t.dataT) + QStringLiteral(" - ") +
                                   BrFormat::time(t.horaT));
    // nroLin + 1 blank lines come before the closing dot, so the default of 4 gives five; zero or
    // negative values give none or one.
    for (int i = 0; i < options.nroLin + 1; ++i)
        out << QStringLiteral(" ");
    out << QStringLiteral(".");
    for (QString &line : out)
        line = cut(line, kNarrow);
    return out;
}

Win1252::Encoded encoded(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines) {
        // The first line that fails is returned with its error, and the bytes gathered so far are
        // dropped.
        Win1252::Encoded one = Win1252::encode(line);
        if (!one.ok())
            return one;
        // CR LF follows every line, the last included, which is what TicketPrinting::printText
        // relies on to split the bytes.
        out += one.bytes + "\r\n";
    }
    return {.bytes = out, .error = {}};
}

} // namespace TicketText
