#include "ReportShop.h"
#include "support/WidgetTestSupport.h"
#include "controls/ui/TEditV.h"
#include "app/MenuDefinition.h"
#include "app/ui/TfPrincipal.h"
#include "orders/ui/TfBuscaCli.h"
#include "orders/ui/TfBuscaEnt.h"
#include "orders/ui/TfBusca_Produtos.h"
#include "reports/ListReport.h"
#include "reports/ReportCatalogue.h"
#include "reports/LayoutDump.h"
#include "reports/ReportDocument.h"
#include "reports/ReportRequest.h"
#include "reports/ui/ReportDialogs.h"
#include "reports/ui/ReportOutput.h"
#include "reports/ui/ReportPreview.h"
#include "reports/ui/ReportWindows.h"
#include "reports/ui/TfTela_Impressora.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"
#include "support/WhenModal.h"

#include <QAction>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

using Kind = MessageService::Kind;
using Choice = TfTela_Impressora::Choice;

namespace {

// The report windows over the small shop, printing into a PDF file instead
// of a printer and showing the preview through a runner the test reads.
class ReportWindowsTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        fillReportShop(db);
        session.empNome = QStringLiteral("Velmora Teste Ltda");
        clock.set(QDateTime(QDate(2026, 12, 2), QTime(9, 0)));
        windows = std::make_unique<ReportWindows>(ctx, nullptr);
        printer = std::make_shared<PdfFilePrinter>(m_dir.path() + QStringLiteral("/impresso.pdf"));
        windows->chooser().setPrinter(printer);
        windows->chooser().setPreviewRunner([this](ReportPreview &preview) {
            previews << preview.windowTitle();
            if (onPreview)
                onPreview(preview);
        });
    }
    void TearDown() override
    {
        windows.reset();
        DatabaseTest::TearDown();
    }
    // Types into a field and leaves it with Tab, as the operator would.
    static void typeAndLeave(QLineEdit *field, const QString &text)
    {
        focusBy(*field);
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
        QApplication::processEvents();
        QApplication::processEvents();
    }
    // Opens the dialog for the key; `step` runs inside it while it is modal.
    void inDialog(const char *key, std::function<void(ReportDialog &)> step)
    {
        const Report::CatalogueEntry *entry = Report::findReport(QString::fromUtf8(key));
        ASSERT_NE(entry, nullptr);
        bool ran = false;
        whenModal<ReportDialog>([&](ReportDialog &d) {
            ran = true;
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d)); // the focus lands once the window is active
            QApplication::processEvents();
            step(d);
            if (d.isVisible())
                d.reject();
        });
        windows->open(*entry);
        EXPECT_TRUE(ran);
    }
    // The chooser, once it is up, answers with `choice`.
    void chooseWhenAsked(Choice choice, QString *outputKey = nullptr)
    {
        whenModal<TfTela_Impressora>([choice, outputKey](TfTela_Impressora &c) {
            if (outputKey)
                *outputKey = c.outputKey();
            QPushButton *b = choice == Choice::Tela         ? c.telaButton()
                             : choice == Choice::Impressora ? c.impressoraButton()
                                                            : c.cancelarButton();
            QTest::mouseClick(b, Qt::LeftButton);
        });
    }

    std::unique_ptr<ReportWindows> windows;
    std::shared_ptr<PdfFilePrinter> printer;
    QStringList previews;
    std::function<void(ReportPreview &)> onPreview;
};

// Every item under Relatórios is enabled, sits under the submenu whose gate
// has the item's module code, and opens its own dialog with its report key
// (the product lists: the chooser straight away, with their output key).
TEST_F(ReportWindowsTest, EveryMenuItemOpensItsDialog)
{
    TfPrincipal principal(ctx);
    windows->plugInto(principal);
    const std::map<Report::DialogKind, QString> dialogs = {{Report::DialogKind::Period, "TfDatas"},
                                                           {Report::DialogKind::Customer, "TfDatasCli"},
                                                           {Report::DialogKind::DeliveryPerson, "TfDatasEnt"},
                                                           {Report::DialogKind::Product, "TfDatas_Produto"}};
    ASSERT_EQ(Report::catalogue().size(), 22u);
    for (const Report::CatalogueEntry &e : Report::catalogue()) {
        SCOPED_TRACE(e.key.toStdString());
        const QStringList submenu{QStringLiteral("Relatórios"), e.submenu};
        QAction *item = principal.menuAction(QStringList(submenu) << e.menuText);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isEnabled());
        const MenuEntry *title = nullptr;
        for (const MenuEntry &m : MenuDefinition::entries())
            if (m.path == submenu)
                title = &m;
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->code, e.moduleCode);

        QString opened, key;
        if (e.dialog == Report::DialogKind::None) {
            whenModal<TfTela_Impressora>([&](TfTela_Impressora &c) {
                opened = c.objectName();
                key = c.outputKey();
                QTest::mouseClick(c.cancelarButton(), Qt::LeftButton);
            });
        } else {
            whenModal<ReportDialog>([&](ReportDialog &d) {
                opened = d.objectName();
                key = d.logic().key();
                QTest::mouseClick(d.fecharButton(), Qt::LeftButton);
            });
        }
        item->trigger();
        EXPECT_EQ(opened,
                  e.dialog == Report::DialogKind::None ? QStringLiteral("TfTela_Impressora") : dialogs.at(e.dialog));
        EXPECT_EQ(key, e.dialog == Report::DialogKind::None ? e.outputKey : e.key);
    }
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_EQ(printer->printed(), 0);
    EXPECT_TRUE(messages.shown().isEmpty());
}

// Captions, headings, the code field and where the focus starts.
TEST_F(ReportWindowsTest, DialogsAsTheOperatorSeesThem)
{
    struct Case {
        const char *key;
        QString caption;
        QString heading;
        QString codeField; // empty: no code
        int width;
        bool right;
        QString nameLabel;
    };
    const std::vector<Case> cases = {
        {"RelPed Data", "Escolha as Datas Inicial e Final", "Escolha o Período", "", 0, false, ""},
        {"Pedidos Fechados Cliente", "Escolha um Cliente uma Data Inicial e uma Data Final",
         "Escolha um Cliente uma Data Inicial e uma Data Final", "edCodigo", 10, false, "Nome:"},
        {"Pedidos Fechados Ent", "Escolha um Entregador uma Data Inicial e um Data Final",
         "Escolha um Entregador uma Data Inicial e uma Data Final", "edCodigo", 6, false, "Nome:"},
        {"Rel MovEstq Produto Geral", "Escolha um Produto e o Período",
         "Escolha um Produto e a Data Inicial e Data Final", "edCodPro", 10, true, "Descrição:"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        inDialog(c.key, [&](ReportDialog &d) {
            EXPECT_EQ(d.windowTitle(), c.caption);
            QStringList labels;
            for (QLabel *l : d.findChildren<QLabel *>())
                labels << l->text();
            EXPECT_TRUE(labels.contains(c.heading));
            EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
            EXPECT_EQ(d.initialDate()->date(), QDate(2026, 12, 2));
            EXPECT_EQ(d.finalDate()->date(), QDate(2026, 12, 2));
            if (c.codeField.isEmpty()) {
                EXPECT_EQ(d.codeField(), nullptr);
                EXPECT_EQ(QApplication::focusWidget(), d.initialDate());
                return;
            }
            ASSERT_NE(d.codeField(), nullptr);
            EXPECT_EQ(d.codeField()->objectName(), c.codeField);
            EXPECT_EQ(d.codeField()->maxLength(), c.width);
            EXPECT_EQ(bool(d.codeField()->alignment() & Qt::AlignRight), c.right);
            EXPECT_TRUE(labels.contains(c.nameLabel));
            EXPECT_TRUE(d.nameField()->isReadOnly());
            EXPECT_EQ(QApplication::focusWidget(), d.codeField());
            EXPECT_TRUE(d.codeField()->text().isEmpty());
        });
    }
}

// Leaving the code through the window: padded, the name shown; not
// registered, the message and the focus back in the code.
TEST_F(ReportWindowsTest, LeavingTheCodeInTheDialogs)
{
    inDialog("Pedidos Fechados Cliente", [this](ReportDialog &d) {
        typeAndLeave(d.codeField(), QStringLiteral("2"));
        EXPECT_EQ(d.codeField()->text(), QStringLiteral("0000000002"));
        EXPECT_EQ(d.nameField()->text(), QStringLiteral("Bruno Lima"));
        EXPECT_EQ(QApplication::focusWidget(), d.initialDate()); // Enter and Tab move on
        typeAndLeave(d.codeField(), QStringLiteral("7"));
        EXPECT_TRUE(messages.showedOnly(Kind::Error, QStringLiteral("Cliente não Cadastrado, tente outro")));
        EXPECT_TRUE(d.codeField()->text().isEmpty());
        EXPECT_TRUE(d.nameField()->text().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), d.codeField());
    });
    messages.clear();
    inDialog("Mov Estq Produto Entrada", [this](ReportDialog &d) {
        typeAndLeave(d.codeField(), QStringLiteral("3"));
        EXPECT_EQ(d.codeField()->text(), QStringLiteral("         3"));
        EXPECT_EQ(d.nameField()->text(), QStringLiteral("Feijão 1kg"));
        typeAndLeave(d.codeField(), QStringLiteral("88"));
        EXPECT_TRUE(messages.showedOnly(Kind::Information, QStringLiteral("Produto não Encontrado !")));
        EXPECT_EQ(d.codeField()->text(), QStringLiteral("88")); // as typed
        EXPECT_TRUE(d.nameField()->text().isEmpty());           // not the previous product's
        EXPECT_EQ(QApplication::focusWidget(), d.codeField());
    });
}

// Enter moves on in the customer and product dialogs and means nothing in
// the delivery-person dialog (it never presses "Imprimir").
TEST_F(ReportWindowsTest, EnterInTheCodeField)
{
    const std::vector<std::pair<const char *, bool>> cases = {
        {"Pedidos Fechados Cliente", true}, {"Pedidos Fechados Ent", false}, {"Mov Estq Produto Saida", true}};
    for (const auto &[key, movesOn] : cases) {
        SCOPED_TRACE(key);
        inDialog(key, [&, movesOn = movesOn](ReportDialog &d) {
            focusBy(*d.codeField());
            QTest::keyClick(d.codeField(), Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget() == d.codeField(), !movesOn);
            EXPECT_TRUE(d.isVisible());
        });
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

// F5 in the code field and the search button open the dialog's lookup; the
// code chosen there lands in the dialog's code field.
TEST_F(ReportWindowsTest, F5AndTheSearchButtonOpenTheLookup)
{
    struct Case {
        const char *key;
        bool byF5;
        QString expected; // the first row of the lookup, ordered by name
    };
    const std::vector<Case> cases = {{"Pedidos Fechados Cliente", true, "0000000001"},
                                     {"Comi Entregador Pagas", false, "000001"},
                                     {"Rel MovEstq Produto Geral", true, "         1"},
                                     {"Mov Estq Produto Saida", false, "         1"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        inDialog(c.key, [&](ReportDialog &d) {
            QString lookupName;
            whenModal<LookupWindow>([&](LookupWindow &lookup) {
                lookupName = lookup.metaObject()->className();
                lookup.grid()->selectRow(0);
                QTest::mouseClick(lookup.selecionaButton(), Qt::LeftButton);
            });
            focusBy(*d.codeField());
            if (c.byF5)
                QTest::keyClick(d.codeField(), Qt::Key_F5);
            else
                QTest::mouseClick(d.searchButton(), Qt::LeftButton);
            EXPECT_FALSE(lookupName.isEmpty());
            EXPECT_EQ(d.codeField()->text(), c.expected);
        });
    }
}

// "Imprimir" in the delivery-person dialog with no code: the message and the
// focus in the code; nothing offered.
TEST_F(ReportWindowsTest, ImprimirWithoutDeliveryPerson)
{
    inDialog("Comi Entregador APagar", [this](ReportDialog &d) {
        focusBy(*d.finalDate());
        QTest::mouseClick(d.imprimirButton(), Qt::LeftButton);
        EXPECT_TRUE(
            messages.showedOnly(Kind::Error, QStringLiteral("O Campo do Código do Entregador Precisa ser Preenchido")));
        EXPECT_EQ(QApplication::focusWidget(), d.codeField());
        EXPECT_TRUE(d.isVisible());
    });
}

// What each answer of the chooser produces; the dialog closes in every case.
TEST_F(ReportWindowsTest, TheChoosersThreeAnswers)
{
    const std::vector<std::pair<Choice, const char *>> cases = {
        {Choice::Cancelar, "Cancelar"}, {Choice::Impressora, "Impressora"}, {Choice::Tela, "Tela"}};
    for (const auto &[choice, name] : cases) {
        SCOPED_TRACE(name);
        previews.clear();
        const int printedBefore = printer->printed();
        QString outputKey;
        bool stillOpen = true;
        inDialog("Comi Data APagar", [&, choice = choice](ReportDialog &d) {
            d.initialDate()->setDate(QDate(2026, 12, 1));
            chooseWhenAsked(choice, &outputKey);
            QTest::mouseClick(d.imprimirButton(), Qt::LeftButton);
            stillOpen = d.isVisible();
        });
        EXPECT_EQ(outputKey, QStringLiteral("Comi Data"));
        EXPECT_FALSE(stillOpen);
        EXPECT_EQ(previews.size(), choice == Choice::Tela ? 1 : 0);
        EXPECT_EQ(printer->printed() - printedBefore, choice == Choice::Impressora ? 1 : 0);
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

// The product lists go straight to the chooser; "Cancelar" there produces nothing.
TEST_F(ReportWindowsTest, ProductListCancelledProducesNothing)
{
    chooseWhenAsked(Choice::Cancelar);
    windows->open(*Report::findReport(QStringLiteral("Lista Preco Descricao")));
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_EQ(printer->printed(), 0);
    EXPECT_FALSE(QFile::exists(m_dir.path() + QStringLiteral("/impresso.pdf")));
    EXPECT_TRUE(messages.shown().isEmpty());
}

// "Impressora" without a default printer is a warning, never a silent nothing.
TEST_F(ReportWindowsTest, NoDefaultPrinterIsAWarning)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    windows->chooser().setPrinter(std::make_shared<DefaultPrinter>(messages));
    chooseWhenAsked(Choice::Impressora);
    windows->open(*Report::findReport(QStringLiteral("Estoque Minimo")));
    EXPECT_TRUE(messages.showedOnly(Kind::Warning, Report::kSemImpressora));
}

// The preview of a list report offers "Exportar Planilha": the file name
// comes through the seam and a workbook is written there.
TEST_F(ReportWindowsTest, ExportarPlanilhaWritesTheWorkbook)
{
    const QString path = m_dir.path() + QStringLiteral("/estoque");
    messages.fileNameNext(path);
    bool offered = false;
    onPreview = [&](ReportPreview &preview) {
        auto *exportar = preview.findChild<QPushButton *>(QStringLiteral("btExportarPlanilha"));
        offered = exportar != nullptr;
        if (exportar)
            QTest::mouseClick(exportar, Qt::LeftButton);
    };
    chooseWhenAsked(Choice::Tela);
    windows->open(*Report::findReport(QStringLiteral("Itens Estoque Codigo")));
    EXPECT_TRUE(offered);
    QFile file(path + QStringLiteral(".xlsx"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(2) == "PK"); // a zip, as every workbook is
    EXPECT_TRUE(messages.shown().isEmpty());
}

// A stock list of several pages shown on "Tela": the preview opens on page 1
// while the rest is still read (printing, PDF and workbook waiting for it),
// then ends with the very pages the whole report has, totals included.
// Closing it before the end stops the reading and shows nothing more.
class EarlyPreviewTest : public ReportWindowsTest
{
protected:
    void SetUp() override
    {
        ReportWindowsTest::SetUp();
        for (int n = 100; n < 400; ++n)
            db.execute(QStringLiteral("INSERT INTO Produtos (PRO_Codigo, PRO_Descricao, PRO_Unid, PRO_FeitoHora, "
                                      "PRO_Ativo, PRO_Quant, PRO_Min, PRO_PCusto, PRO_PVenda) VALUES ('%1', "
                                      "'Item %2', 'UN', 'N', 'S', 1, 0, 1, 2.5)")
                           .arg(n, 10)
                           .arg(n));
    }
    static constexpr const char *kKey = "Itens Estoque Codigo";
};

TEST_F(EarlyPreviewTest, OpensOnPageOneBeforeTheLastRowAndEndsWithTheWholeReportsPages)
{
    CompanyHeader company;
    company.nome = session.empNome;
    company.fone = session.empFone;
    const Report::ReportRequest request(db, company);
    const Report::ReportResult whole = request.run(QString::fromUtf8(kKey), {}, clock.now());
    ASSERT_TRUE(whole.done());
    ASSERT_GE(whole.report->document->pageCount(), 3);

    int pagesAtOpen = 0;
    bool wholeAtOpen = true, buttonsAtOpen = true, drawnAtOpen = false;
    windows->chooser().setPreviewOpened([&](ReportPreview &preview) {
        pagesAtOpen = preview.findChild<QSpinBox *>(QStringLiteral("edPagina"))->maximum();
        wholeAtOpen = preview.wholeReport();
        buttonsAtOpen = preview.findChild<QPushButton *>(QStringLiteral("btImprimir"))->isEnabled() ||
                        preview.findChild<QPushButton *>(QStringLiteral("btSalvarPDF"))->isEnabled() ||
                        preview.findChild<QPushButton *>(QStringLiteral("btExportarPlanilha"))->isEnabled();
        drawnAtOpen = preview.isVisible() && preview.currentPage() == 0 && !preview.pageImage().isNull();
    });
    QString dump;
    bool printable = false;
    onPreview = [&](ReportPreview &preview) {
        printable =
            preview.wholeReport() && preview.findChild<QPushButton *>(QStringLiteral("btSalvarPDF"))->isEnabled();
        EXPECT_EQ(preview.findChild<QSpinBox *>(QStringLiteral("edPagina"))->maximum(),
                  whole.report->document->pageCount());
        dump = Report::layoutDump(preview.document());
    };
    chooseWhenAsked(Choice::Tela);
    windows->open(*Report::findReport(QString::fromUtf8(kKey)));

    EXPECT_TRUE(drawnAtOpen);
    EXPECT_FALSE(wholeAtOpen);
    EXPECT_FALSE(buttonsAtOpen);
    EXPECT_GE(pagesAtOpen, 1);
    EXPECT_LT(pagesAtOpen, whole.report->document->pageCount());
    EXPECT_EQ(previews.size(), 1);
    EXPECT_TRUE(printable);
    EXPECT_EQ(dump, Report::layoutDump(*whole.report->document)); // every page, the totals on the last
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(EarlyPreviewTest, ClosingThePreviewBeforeTheEndStopsTheReading)
{
    bool opened = false;
    windows->chooser().setPreviewOpened([&](ReportPreview &preview) {
        opened = true;
        QTest::mouseClick(preview.findChild<QPushButton *>(QStringLiteral("btFechar")), Qt::LeftButton);
    });
    chooseWhenAsked(Choice::Tela);
    windows->open(*Report::findReport(QString::fromUtf8(kKey)));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(previews.isEmpty()); // never handed on as a whole report
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr); // nothing left half-shown
}

} // namespace
