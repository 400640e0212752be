/*
 * Builds the order entry dialog: order and customer fields on top, a grid of the order's items,
 * action buttons and the money figures below. Every edit reaches m_logic first, through a field
 * being left, a date or time change or a button, and the window then reads the result back through
 * push, pushCustomer or pushFigures, so the widgets mirror the logic. The item, notes and customer
 * lookup windows are created on first use as children and shown through m_runModal, and
 * setModalRunner also passes the runner to the item and delivery windows. Close requests are
 * ignored until finish sets m_finishing, and customer registration goes through an injected
 * opener, else the nearest RegisterWindows among the ancestors, else one kept as a direct child.
 */
#include "orders/ui/TfDadosPed.h"

#include "values/BrFormat.h"
#include "controls/ui/DatePicker.h"
#include "controls/ui/TBitBtnV.h"
#include "controls/ui/TEditV.h"
#include "controls/ui/TLabelV.h"
#include "controls/ui/WindowConventions.h"
#include "forms/RowSourceModel.h"
#include "context/AppContext.h"
#include "context/MessageService.h"
#include "controls/ui/FocusWatch.h"
#include "controls/ui/ModalRunner.h"
#include "orders/ui/LookupCodeField.h"
#include "orders/ui/TfBuscaCli.h"
#include "orders/ui/TfDadosEntrega.h"
#include "orders/ui/TfDadosIPed.h"
#include "orders/ui/TfObsPed.h"
#include "forms/ColumnFormats.h"
#include "registers/ui/RegisterWindows.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QShortcut>
#include <QTableView>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Passed to the customer code lookup as its origem.
const QString kOrigem = QStringLiteral("Pedidos");

// Focus is set on the next event-loop pass, after the focus change being handled has finished, so
// it is not undone by the move the user just made; the timer is tied to w and does not fire once w
// is destroyed.
void focusLater(QWidget *w)
{
    QTimer::singleShot(0, w, [w] { w->setFocus(); });
}

// Columns are matched to the item rows by field name; quantity is shown with 3 decimals and the
// unit value and total as money.
std::vector<GridColumn> itemColumns()
{
    return {ColumnFormats::text(QStringLiteral("IPD_CODPRO"), QStringLiteral("Cód.Produto")),
            ColumnFormats::text(QStringLiteral("PRO_DESCRICAO"), QStringLiteral("Descrição do Produto")),
            ColumnFormats::money(QStringLiteral("IPD_VALOR"), QStringLiteral("Valor Unit.")),
            ColumnFormats::number(QStringLiteral("IPD_QUANT"), QStringLiteral("Quantidade"), 3),
            ColumnFormats::money(QStringLiteral("IPD_TOTAL"), QStringLiteral("Total")),
            ColumnFormats::text(QStringLiteral("IPD_OBS"), QStringLiteral("Observações"))};
}

// Icon-only button from the style's standard pixmaps; the tooltip carries its meaning and its
// function key.
QPushButton *glyphButton(QWidget *parent, QStyle::StandardPixmap glyph, const QString &hint)
{
    auto *b = new TBitBtnV(parent);
    b->setIcon(parent->style()->standardIcon(glyph));
    b->setToolTip(hint);
    return b;
}

} // namespace

TfDadosPed::TfDadosPed(AppContext &ctx, QWidget *parent)
    : QDialog(parent)
    , m_ctx(ctx)
    , m_logic(ctx)
{
    setObjectName(QStringLiteral("TfDadosPed"));
    setWindowTitle(QStringLiteral("Cadastro de Pedidos"));
    using OrderWindowParts::addLabelled;
    using OrderWindowParts::readOnlyField;

    m_codigo = new TEditV(this);
    m_codigo->setObjectName(QStringLiteral("edCodigo"));
    m_codigo->setMaxLength(8);
    m_data = DatePicker::make(this);
    m_hora = new QTimeEdit(this);
    m_hora->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    m_situacao = new TLabelV(this);
    m_codCli = new TEditV(this);
    m_codCli->setObjectName(QStringLiteral("edCodCli"));
    m_codCli->setMaxLength(10);
    m_fone = new TEditV(this);
    m_fone->setObjectName(QStringLiteral("edFone"));
    m_fone->setMaxLength(15);
    m_nome = readOnlyField(this);
    m_ender = readOnlyField(this);
    m_numero = readOnlyField(this);
    m_comple = readOnlyField(this);
    m_bairro = readOnlyField(this);
    m_cid = readOnlyField(this);
    m_uf = readOnlyField(this);
    m_novoCli = glyphButton(this, QStyle::SP_FileIcon,
                            QStringLiteral("Cadastrar Novo Cliente, também pode ser acessado pela tecla F7"));
    m_alteraCli = glyphButton(this, QStyle::SP_FileDialogDetailedView,
                              QStringLiteral("Alterar Cliente, também pode ser acessado pela tecla F8"));
    m_buscaCliButton = glyphButton(this, QStyle::SP_FileDialogContentsView,
                                   QStringLiteral("Busca de Clientes, também pode ser acessado pela Tecla F5"));
    m_verCli = glyphButton(this, QStyle::SP_FileDialogInfoView,
                           QStringLiteral("Ver Demais Dados do Cliente, também pode ser acessado pela tecla F9"));

    auto *group = new QGroupBox(QStringLiteral("Dados do Pedido"), this);
    auto *g = new QGridLayout(group);
    addLabelled(g, 0, 0, QStringLiteral("Nro.Pedido"), m_codigo);
    addLabelled(g, 0, 2, QStringLiteral("Data:"), m_data);
    addLabelled(g, 0, 4, QStringLiteral("Hora:"), m_hora);
    addLabelled(g, 1, 0, QStringLiteral("Situação do Pedido:"), m_situacao, 3);
    addLabelled(g, 2, 0, QStringLiteral("Cod.Cliente:"), m_codCli);
    addLabelled(g, 2, 2, QStringLiteral("Telefone do Cliente:"), m_fone);
    auto *customerButtons = new QHBoxLayout;
    for (QPushButton *b : {m_novoCli, m_alteraCli, m_buscaCliButton, m_verCli})
        customerButtons->addWidget(b);
    g->addLayout(customerButtons, 2, 4, 1, 2);
    addLabelled(g, 3, 0, QStringLiteral("Nome do Cliente:"), m_nome, 5);
    addLabelled(g, 4, 0, QStringLiteral("Endereço:"), m_ender, 3);
    addLabelled(g, 4, 4, QStringLiteral("Nro.:"), m_numero);
    addLabelled(g, 5, 0, QStringLiteral("Complemento:"), m_comple);
    addLabelled(g, 5, 2, QStringLiteral("Bairro:"), m_bairro);
    addLabelled(g, 6, 0, QStringLiteral("Cidade:"), m_cid, 3);
    addLabelled(g, 6, 4, QStringLiteral("Estado:"), m_uf);

    // The model reads m_shownRows, which push and the itemSaved handler refill from
    // m_logic.items() before each reset; read failures are shown as error messages.
    m_model = new RowSourceModel(m_shownRows, itemColumns(), this);
    m_model->setFailureReport([this](const QString &text) { m_ctx.messages.error(text); });
    m_grid = new QTableView(this);
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    WindowConventions::stripedRows(m_grid);
    WindowConventions::listGrid(m_grid);

    m_cadItem = new TBitBtnV(QStringLiteral("Cad.Item"), this);
    m_excluirItem = new TBitBtnV(QStringLiteral("Excluir Item"), this);
    m_finalizar = new TBitBtnV(QStringLiteral("Finalizar"), this);
    m_consProdutos = new TBitBtnV(QStringLiteral("Cons.Produtos"), this);
    m_entrega = new TBitBtnV(QStringLiteral("Dados Entrega"), this);
    m_entrega->setToolTip(
        QStringLiteral("Visualizar ou Cadastrar os Dados da entrega, também pode ser acessado pela Tecla F4"));
    m_obs = new TBitBtnV(QStringLiteral("Observações"), this);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {m_cadItem, m_excluirItem, m_finalizar, m_consProdutos, m_entrega, m_obs})
        buttons->addWidget(b);

    m_totalItens = readOnlyField(this, Qt::AlignRight);
    m_valorEntrega = readOnlyField(this, Qt::AlignRight);
    m_desconto = new TEditV(this, Qt::AlignRight);
    m_desconto->makeMoney();
    m_total = readOnlyField(this, Qt::AlignRight);
    auto *money = new QGridLayout;
    addLabelled(money, 0, 0, QStringLiteral("Total dos Itens:"), m_totalItens);
    addLabelled(money, 0, 2, QStringLiteral("Valor da Entrega:"), m_valorEntrega);
    addLabelled(money, 1, 0, QStringLiteral("Desconto (R$):"), m_desconto);
    addLabelled(money, 1, 2, QStringLiteral("Valor Total:"), m_total);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    layout->addLayout(money);

    // Tab order runs through the editable header fields, the customer buttons, the grid, the
    // action buttons and the discount; the read-only customer and figure fields are left out of
    // the chain.
    QWidget::setTabOrder(m_codigo, m_codCli);
    QWidget::setTabOrder(m_codCli, m_fone);
    QWidget::setTabOrder(m_fone, m_novoCli);
    QWidget::setTabOrder(m_novoCli, m_alteraCli);
    QWidget::setTabOrder(m_alteraCli, m_buscaCliButton);
    QWidget::setTabOrder(m_buscaCliButton, m_verCli);
    QWidget::setTabOrder(m_verCli, m_grid);
    QWidget::setTabOrder(m_grid, m_cadItem);
    QWidget::setTabOrder(m_cadItem, m_excluirItem);
    QWidget::setTabOrder(m_excluirItem, m_finalizar);
    QWidget::setTabOrder(m_finalizar, m_consProdutos);
    QWidget::setTabOrder(m_consProdutos, m_entrega);
    QWidget::setTabOrder(m_entrega, m_obs);
    QWidget::setTabOrder(m_obs, m_desconto);

    WindowConventions::focusHighlight(this);
    WindowConventions::noTitleBarButtons(this);
    // bindKey gives each shortcut window context, so these keys work from whichever child has
    // focus.
    bindKey(Qt::Key_F4, &TfDadosPed::deliveryData);
    bindKey(Qt::Key_F5, &TfDadosPed::customerLookup);
    bindKey(Qt::Key_F7, &TfDadosPed::newCustomer);
    bindKey(Qt::Key_F8, &TfDadosPed::changeCustomer);
    bindKey(Qt::Key_F9, &TfDadosPed::viewCustomer);

    // Selects the number on entry only while it may be typed; deferred so the selection is made
    // after the click that gave focus has placed the cursor.
    FocusWatch::onEnter(m_codigo, [this] {
        if (m_logic.numberEditable())
            QTimer::singleShot(0, m_codigo, [this] { m_codigo->selectAll(); });
    });
    FocusWatch::onLeave(m_codigo, [this] {
        if (!m_logic.numberEditable())
            return;
        // The field is rewritten with the logic's code whether or not it was accepted; a refused
        // number is selected and focus goes back to it.
        const bool ok = m_logic.leaveNumber(m_codigo->text());
        m_codigo->setText(m_logic.code());
        if (!ok) {
            m_codigo->selectAll();
            focusLater(m_codigo);
        }
    });
    FocusWatch::onLeave(
        m_fone, [this] { afterCustomerSearch(m_logic.leaveTelephone(m_fone->text()), m_fone, OrderField::Telephone); });
    // The lookup window is created on the first request and reused; customerLookupAmong creates
    // the same m_buscaCli, so both paths share one window and its restriction.
    m_customerCode = LookupCodeField::attach({.field = m_codCli,
                                              .button = m_buscaCliButton,
                                              .origem = kOrigem,
                                              .lookup = [this]() -> LookupWindow & {
                                                  if (!m_buscaCli)
                                                      m_buscaCli = new TfBuscaCli(m_ctx, this);
                                                  return *m_buscaCli;
                                              },
                                              .runModal = [this](QDialog &d) { m_runModal(d); },
                                              // Customers may be looked up from any mode; the chosen code lands
                                              // only where the customer may change.
                                              .mayHandBack = [this] { return m_logic.customerEditable(); },
                                              .f5InField = false, // F5 opens it from anywhere in the window
                                              .leave = [this]() -> QWidget * {
                                                  // The code field runs the same outcome handling as
                                                  // the telephone, tagged OrderField::Code;
                                                  // afterCustomerSearch does any refocusing itself.
                                                  afterCustomerSearch(m_logic.leaveCustomerCode(m_codCli->text()),
                                                                      m_codCli, OrderField::Code);
                                                  return nullptr;
                                              }});
    FocusWatch::onLeave(m_desconto, [this] {
        // A refused discount keeps focus; figures are pushed in both cases, so the field always
        // ends up showing the logic's discount in money format.
        if (!m_logic.leaveDiscount(m_desconto->text()))
            focusLater(m_desconto);
        pushFigures();
    });
    // push's setDate and setTime also fire these signals, which only write the logic's own values
    // back.
    connect(m_data, &QDateEdit::dateChanged, this, [this](const QDate &d) { m_logic.setDate(d); });
    connect(m_hora, &QTimeEdit::timeChanged, this, [this](const QTime &t) { m_logic.setTime(t); });

    connect(m_novoCli, &QPushButton::clicked, this, &TfDadosPed::newCustomer);
    connect(m_alteraCli, &QPushButton::clicked, this, &TfDadosPed::changeCustomer);
    connect(m_verCli, &QPushButton::clicked, this, &TfDadosPed::viewCustomer);
    connect(m_cadItem, &QPushButton::clicked, this, &TfDadosPed::addItem);
    connect(m_excluirItem, &QPushButton::clicked, this, &TfDadosPed::removeItem);
    connect(m_finalizar, &QPushButton::clicked, this, &TfDadosPed::finish);
    connect(m_entrega, &QPushButton::clicked, this, &TfDadosPed::deliveryData);
    connect(m_obs, &QPushButton::clicked, this, &TfDadosPed::notes);
}

TfDadosPed::~TfDadosPed() = default;

void TfDadosPed::bindKey(int key, void (TfDadosPed::*action)())
{
    auto *shortcut = new QShortcut(QKeySequence(key), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, action);
}

void TfDadosPed::setModalRunner(OrderWindowParts::ModalRunner runner)
{
    // Kept by copy because runner is also handed on below; the item and delivery windows are
    // created here if not yet made, so they carry the runner from their first showing.
    m_runModal = runner;
    itemWindow();
    deliveryWindow().setModalRunner(runner);
    itemWindow().setModalRunner(runner);
}

TfDadosIPed &TfDadosPed::itemWindow()
{
    // Created once with m_logic as its order; each itemSaved refreshes the grid and figures here
    // while the item window is still open.
    if (!m_itemWindow) {
        m_itemWindow = new TfDadosIPed(m_logic, this);
        connect(m_itemWindow, &TfDadosIPed::itemSaved, this, [this] {
            m_shownRows.setRows(m_logic.items());
            m_model->reset();
            m_grid->resizeColumnsToContents();
            pushFigures();
        });
    }
    return *m_itemWindow;
}

TfDadosEntrega &TfDadosPed::deliveryWindow()
{
    if (!m_deliveryWindow)
        m_deliveryWindow = new TfDadosEntrega(m_ctx, this);
    return *m_deliveryWindow;
}

TfObsPed &TfDadosPed::notesWindow()
{
    if (!m_notesWindow)
        m_notesWindow = new TfObsPed(m_logic, this);
    return *m_notesWindow;
}

bool TfDadosPed::prepare(OrderMode mode, const QString &code)
{
    // Cleared so a window once finished blocks closing again for the next order; when open fails,
    // title and widgets are left as they were.
    m_finishing = false;
    if (!m_logic.open(mode, code))
        return false;
    setWindowTitle(m_logic.caption());
    push();
    return true;
}

bool TfDadosPed::openOrder(OrderMode mode, const QString &code)
{
    if (!prepare(mode, code))
        return false;
    // Shown through Modal::run, not m_runModal.
    Modal::run(*this);
    return true;
}

void TfDadosPed::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A new order starts at the telephone, where leaving finds the customer; other modes start at
    // "Finalizar".
    if (m_logic.mode() == OrderMode::Inclui)
        m_fone->setFocus();
    else
        m_finalizar->setFocus();
}

void TfDadosPed::reject()
{
    // Esc: the window is left through "Finalizar" only.
}

void TfDadosPed::closeEvent(QCloseEvent *event)
{
    if (m_finishing)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

// Refreshes the whole window from m_logic; read-only flags follow the mode through numberEditable
// and customerEditable.
void TfDadosPed::push()
{
    m_codigo->setText(m_logic.code());
    m_codigo->setReadOnly(!m_logic.numberEditable());
    const bool editable = m_logic.customerEditable();
    m_codCli->setReadOnly(!editable);
    m_fone->setReadOnly(!editable);
    m_desconto->setReadOnly(!editable);
    // Enabled in every mode; only a new order saves them.
    m_data->setEnabled(true);
    m_hora->setEnabled(true);
    m_data->setDate(m_logic.date());
    m_hora->setTime(m_logic.time());
    m_situacao->setText(m_logic.statusText());
    pushCustomer();
    m_shownRows.setRows(m_logic.items());
    m_model->reset();
    // Columns as wide as what they show ("Descrição do Produto", a long product name).
    m_grid->resizeColumnsToContents();
    pushFigures();
}

void TfDadosPed::pushCustomer()
{
    const OrderEntryLogic::Customer &c = m_logic.customer();
    m_codCli->setText(c.code);
    m_fone->setText(c.fone);
    m_nome->setText(c.nome);
    m_ender->setText(c.ender);
    m_numero->setText(c.numero);
    m_comple->setText(c.comple);
    m_bairro->setText(c.bairro);
    m_cid->setText(c.cid);
    m_uf->setText(c.uf);
}

void TfDadosPed::pushFigures()
{
    // The discount field is rewritten too, so whatever was typed is replaced by the logic's value.
    m_totalItens->setText(BrFormat::money(m_logic.itemsTotal()));
    m_valorEntrega->setText(BrFormat::money(m_logic.deliveryValue()));
    m_desconto->setText(BrFormat::money(m_logic.discount()));
    m_total->setText(BrFormat::money(m_logic.total()));
}

// Acts on the outcome of a customer search started by leaving the telephone or code field; field
// is where focus returns, order tags a registration's hand-back.
void TfDadosPed::afterCustomerSearch(OrderEntryLogic::CustomerSearch result, TEditV *field, OrderField order)
{
    using S = OrderEntryLogic::CustomerSearch;
    switch (result) {
    case S::Nothing:
        return;
    case S::Found:
        // Found: customer fields filled and focus moves to "Cad.Item".
        pushCustomer();
        focusLater(m_cadItem);
        return;
    case S::Cleared:
        // Cleared: the emptied customer is shown and focus stays where the user moved it.
        pushCustomer();
        return;
    case S::Refused:
        // Refused: focus returns to the field that was left.
        focusLater(field);
        return;
    case S::Several:
        // The customer lookup holds only the callers with the number's digits;
        // the one chosen comes through the code field as a typed code does.
        customerLookupAmong(m_logic.telephoneMatches());
        return;
    case S::Register: {
        // The registration is prefilled with the telephone text; its hand-back goes to the
        // telephone or code field by its target, whichever field was left.
        const CustomerDataOutcome outcome = openCustomer(CustomerRequest::addFromOrder(order, m_fone->text()));
        if (outcome.handBack)
            (outcome.handBack->target == OrderField::Telephone ? m_fone : m_codCli)->setText(outcome.handBack->value);
        // Leaving the field again finds the customer just registered.
        focusLater(field);
        return;
    }
    }
}

CustomerDataOutcome TfDadosPed::openCustomer(const CustomerRequest &request)
{
    // An injected opener wins; otherwise the nearest ancestor with RegisterWindows; otherwise a
    // direct child is made once and found again by findChild on later calls.
    if (m_openCustomer)
        return m_openCustomer(request);
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (RegisterWindows *registers = RegisterWindows::of(w))
            return registers->openCustomerData(request);
    auto *own = findChild<RegisterWindows *>(QString(), Qt::FindDirectChildrenOnly);
    if (!own)
        own = new RegisterWindows(m_ctx, this);
    return own->openCustomerData(request);
}

void TfDadosPed::newCustomer()
{
    // A customer may be registered from any mode; only an order being taken
    // or changed takes the new customer's telephone.
    const CustomerDataOutcome outcome =
        openCustomer(CustomerRequest::addFromOrder(OrderField::Telephone, m_fone->text()));
    if (outcome.handBack && m_logic.customerEditable())
        (outcome.handBack->target == OrderField::Telephone ? m_fone : m_codCli)->setText(outcome.handBack->value);
    // Focus returns to the telephone, so leaving it runs the telephone search on whatever was
    // handed back.
    focusLater(m_fone);
}

void TfDadosPed::changeCustomer()
{
    // Gated by canChangeCustomer; the outcome is not used, and focus goes to the code field, where
    // leaving searches the code again.
    if (!m_logic.canChangeCustomer())
        return;
    openCustomer(CustomerRequest::changeFromOrder(m_logic.customer().code, m_fone->text()));
    focusLater(m_codCli);
}

void TfDadosPed::viewCustomer()
{
    if (m_logic.canViewCustomer())
        openCustomer(CustomerRequest::viewFromOrder(m_logic.customer().code, m_fone->text()));
}

// Opens the lookup with an empty list, the same value customerLookupAmong puts back after each
// lookup.
void TfDadosPed::customerLookup() { customerLookupAmong({}); }

void TfDadosPed::customerLookupAmong(const QStringList &only)
{
    if (!m_buscaCli)
        m_buscaCli = new TfBuscaCli(m_ctx, this);
    // The telephone's digits may have found several customers: the lookup
    // holds only them this once.
    m_buscaCli->logic().showOnly(only);
    // The restriction lasts only while open runs; it is reset as soon as open returns.
    m_customerCode->open();
    m_buscaCli->logic().showOnly({});
}

void TfDadosPed::addItem()
{
    // startAddingItems may refuse, and then nothing happens; once items are being added the order
    // number can no longer be typed.
    if (!m_logic.startAddingItems())
        return;
    m_codigo->setReadOnly(true);
    // The item window is cleared before each showing, and the whole window is pushed afterwards to
    // show what was saved.
    itemWindow().prepareShowing();
    m_runModal(itemWindow());
    push();
}

void TfDadosPed::removeItem()
{
    const QModelIndex current = m_grid->currentIndex();
    // With no current grid row, row 0 is passed; push then re-reads items and figures.
    m_logic.removeItem(current.isValid() ? current.row() : 0);
    push();
}

void TfDadosPed::deliveryData()
{
    if (!m_logic.canOpenDelivery())
        return;
    // The delivery window works on m_logic; afterwards only the figures, which include the
    // delivery value, are re-read.
    deliveryWindow().openFromOrderEntry(m_logic);
    pushFigures();
}

void TfDadosPed::notes()
{
    // Prepared before each showing, then shown through m_runModal.
    notesWindow().prepareShowing();
    m_runModal(notesWindow());
}

void TfDadosPed::finish()
{
    // A discount still being typed counts as left.
    if (m_logic.customerEditable() && !m_logic.leaveDiscount(m_desconto->text()))
        return;
    // reloadList raises listChanged even when the window stays open; on close, m_finishing is set
    // before accept so the close is not ignored.
    const OrderEntryLogic::FinishResult result = m_logic.finish();
    if (result.reloadList)
        emit listChanged();
    if (result.close) {
        m_finishing = true;
        accept();
    }
}
