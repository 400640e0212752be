/*
 * Builds the delivery and payment dialog over DeliveryLogic and keeps the two in step. Each
 * field's leave step hands its text to the logic, then push() or pushFigures() writes the logic's
 * values back. Each opening first has the logic read the order. arrange() then sets what is
 * editable and visible, and the window runs through m_runModal. The region and delivery-person
 * lookups are made on first use, parented to this window. "Gravar" settles a figure still being
 * typed before saving.
 */
#include "orders/ui/TfDadosEntrega.h"

#include "values/BrFormat.h"
#include "controls/ui/TBitBtnV.h"
#include "controls/ui/TEditV.h"
#include "controls/ui/TLabelV.h"
#include "controls/ui/WindowConventions.h"
#include "controls/ui/FocusWatch.h"
#include "orders/ui/LookupCodeField.h"
#include "orders/ui/TfBuscaEnt.h"
#include "orders/ui/TfBuscaReg.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString kOrigem = QStringLiteral("Dados Entrega");

// Deferred to the event loop so the refusal takes the focus back after the move that caused the
// leave. With w as context, the call is dropped if w is destroyed first.
void focusLater(QWidget *w)
{
    QTimer::singleShot(0, w, [w] { w->setFocus(); });
}
} // namespace

TfDadosEntrega::TfDadosEntrega(AppContext &ctx, QWidget *parent)
    : QDialog(parent)
    , m_ctx(ctx)
    , m_logic(ctx)
{
    setWindowTitle(QStringLiteral("Dados da Entrega"));
    setObjectName(QStringLiteral("TfDadosEntrega"));
    using OrderWindowParts::addLabelled;
    using OrderWindowParts::readOnlyField;

    m_codPed = readOnlyField(this);
    m_codReg = new TEditV(this);
    m_codReg->setMaxLength(DeliveryLogic::kCodeWidth);
    m_codReg->setObjectName(QStringLiteral("edCodReg"));
    m_buscaRegButton = new TBitBtnV(QStringLiteral("..."), this);
    m_buscaRegButton->setToolTip(QStringLiteral("Busca de Regiões"));
    // F5 in the code field opens the lookup: Enter walking the fields is not caught on the button.
    m_buscaRegButton->setFocusPolicy(Qt::NoFocus);
    m_descReg = readOnlyField(this);
    m_quant = new TEditV(this, Qt::AlignRight);
    m_quant->makeQuantity();
    m_valor = new TEditV(this, Qt::AlignRight);
    m_valor->makeMoney();
    // The totals follow from the fee, the quantity and the items, and are
    // shown, not typed: a typed total would be stored nowhere. The change is
    // proposed from the amount paid and may be typed over.
    m_totalEntrega = readOnlyField(this, Qt::AlignRight);
    m_total = readOnlyField(this, Qt::AlignRight);
    m_pago = new TEditV(this, Qt::AlignRight);
    m_pago->makeMoney();
    m_troco = new TEditV(this, Qt::AlignRight);
    m_troco->makeMoney();
    m_codEnt = new TEditV(this);
    m_codEnt->setMaxLength(DeliveryLogic::kCodeWidth);
    m_codEnt->setObjectName(QStringLiteral("edCodEnt"));
    m_buscaEntButton = new TBitBtnV(QStringLiteral("..."), this);
    m_buscaEntButton->setToolTip(QStringLiteral("Busca de Entregadores"));
    m_buscaEntButton->setFocusPolicy(Qt::NoFocus);
    m_nomeEnt = readOnlyField(this);
    m_saida = new QDateTimeEdit(this);
    m_fechamento = new QDateTimeEdit(this);
    // Dates are only shown; push() writes them from the logic.
    for (QDateTimeEdit *e : {m_saida, m_fechamento}) {
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        e->setEnabled(false);
    }

    auto *grid = new QGridLayout;
    addLabelled(grid, 0, 0, QStringLiteral("Cód.Pedido:"), m_codPed);
    addLabelled(grid, 1, 0, QStringLiteral("Cód.Região:"), m_codReg);
    grid->addWidget(m_buscaRegButton, 1, 2);
    addLabelled(grid, 2, 0, QStringLiteral("Descrição da Região:"), m_descReg, 2);
    addLabelled(grid, 3, 0, QStringLiteral("Quantidade:"), m_quant);
    addLabelled(grid, 4, 0, QStringLiteral("Valor:"), m_valor);
    addLabelled(grid, 5, 0, QStringLiteral("Valor Total da Entrega:"), m_totalEntrega);
    addLabelled(grid, 6, 0, QStringLiteral("V Total do Pedido:"), m_total);
    addLabelled(grid, 7, 0, QStringLiteral("Valor Pago pelo Cliente"), m_pago);
    addLabelled(grid, 8, 0, QStringLiteral("Troco para Levar p/ o Cliente"), m_troco);
    addLabelled(grid, 9, 0, QStringLiteral("Entregador:"), m_codEnt);
    grid->addWidget(m_buscaEntButton, 9, 2);
    grid->addWidget(m_nomeEnt, 10, 1, 1, 2);
    m_saidaLabel = new TLabelV(QStringLiteral("Data e Hora da Saída"), this);
    grid->addWidget(m_saidaLabel, 11, 0);
    grid->addWidget(m_saida, 11, 1, 1, 2);
    m_fechLabel = new TLabelV(QStringLiteral("Data e Hora do Fechamento"), this);
    grid->addWidget(m_fechLabel, 12, 0);
    grid->addWidget(m_fechamento, 12, 1, 1, 2);

    m_gravar = new TBitBtnV(QStringLiteral("Gravar"), this);
    m_fechar = new TBitBtnV(QStringLiteral("Fechar"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_gravar);
    buttons->addWidget(m_fechar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    QWidget::setTabOrder(m_codReg, m_buscaRegButton);
    QWidget::setTabOrder(m_buscaRegButton, m_quant);
    QWidget::setTabOrder(m_quant, m_valor);
    QWidget::setTabOrder(m_valor, m_pago);
    QWidget::setTabOrder(m_pago, m_troco);
    QWidget::setTabOrder(m_troco, m_codEnt);
    QWidget::setTabOrder(m_codEnt, m_buscaEntButton);
    QWidget::setTabOrder(m_buscaEntButton, m_gravar);
    QWidget::setTabOrder(m_gravar, m_fechar);

    WindowConventions::enterMovesOn(this);
    WindowConventions::focusHighlight(this);
    WindowConventions::noTitleBarButtons(this);
    // Region code: the lookup opens only while the logic says the order is editable.
    LookupCodeField::attach({.field = m_codReg,
                             .button = m_buscaRegButton,
                             .origem = kOrigem,
                             .lookup = [this]() -> LookupWindow & {
                                 if (!m_buscaReg)
                                     m_buscaReg = new TfBuscaReg(m_ctx, this);
                                 return *m_buscaReg;
                             },
                             .runModal = [this](QDialog &d) { m_runModal(d); },
                             .mayOpen = [this] { return m_logic.editable(); },
                             .leave = [this]() -> QWidget * {
                                 const bool ok = m_logic.leaveRegion(m_codReg->text());
                                 // Runs even after a refusal, so the fields show what the logic
                                 // kept.
                                 push();
                                 if (!ok)
                                     return m_codReg;
                                 // An accepted, non-empty code moves on to the quantity. This is
                                 // skipped in Fechado mode, or when the quantity already has the
                                 // focus, so tabbing there is not redirected.
                                 if (!m_codReg->text().isEmpty() && m_logic.mode() != OrderMode::Fechado &&
                                     !m_quant->hasFocus())
                                     return m_quant;
                                 return nullptr;
                             }});
    LookupCodeField::attach({.field = m_codEnt,
                             .button = m_buscaEntButton,
                             .origem = kOrigem,
                             .lookup = [this]() -> LookupWindow & {
                                 if (!m_buscaEnt)
                                     m_buscaEnt = new TfBuscaEnt(m_ctx, this);
                                 return *m_buscaEnt;
                             },
                             .runModal = [this](QDialog &d) { m_runModal(d); },
                             .mayOpen = [this] { return m_logic.editable(); },
                             .leave = [this]() -> QWidget * {
                                 const bool ok = m_logic.leaveDeliveryPerson(m_codEnt->text());
                                 push();
                                 if (!ok)
                                     return m_codEnt;
                                 // An accepted code goes straight to "Gravar". An empty one leaves
                                 // the focus where it went.
                                 return m_codEnt->text().isEmpty() ? nullptr : m_gravar;
                             }});
    // Shared leave step for the four figures. A refused value pulls the focus back after the move,
    // and pushFigures() then shows what the logic kept, with recomputed totals.
    auto figure = [this](TEditV *field, bool (DeliveryLogic::*leave)(const QString &)) {
        FocusWatch::onLeave(field, [this, field, leave] {
            if (!(m_logic.*leave)(field->text()))
                focusLater(field);
            pushFigures();
        });
    };
    figure(m_quant, &DeliveryLogic::leaveQuantity);
    figure(m_valor, &DeliveryLogic::leaveUnitValue);
    figure(m_pago, &DeliveryLogic::leavePaid);
    figure(m_troco, &DeliveryLogic::leaveChange);

    connect(m_gravar, &QPushButton::clicked, this, &TfDadosEntrega::gravar);
    connect(m_fechar, &QPushButton::clicked, this, &QDialog::accept);
}

TfDadosEntrega::~TfDadosEntrega() = default;

bool TfDadosEntrega::prepareFromOrderEntry(OrderEntryLogic &order)
{
    if (!m_logic.openFromOrderEntry(order))
        return false;
    arrange();
    return true;
}

bool TfDadosEntrega::prepareForTransition(OrderMode mode, const QString &orderCode)
{
    if (!m_logic.openForTransition(mode, orderCode))
        return false;
    arrange();
    return true;
}

bool TfDadosEntrega::openFromOrderEntry(OrderEntryLogic &order)
{
    if (!prepareFromOrderEntry(order))
        return false;
    m_runModal(*this);
    return true;
}

bool TfDadosEntrega::openForTransition(OrderMode mode, const QString &orderCode)
{
    if (!prepareForTransition(mode, orderCode))
        return false;
    m_runModal(*this);
    return true;
}

// Runs on every successful prepare, so each opening resets editability and visibility for its mode
// before the window shows.
void TfDadosEntrega::arrange()
{
    const bool editable = m_logic.editable();
    m_gravar->setVisible(m_logic.saveVisible());
    for (TEditV *e : {m_codReg, m_quant, m_valor, m_pago, m_troco, m_codEnt})
        e->setReadOnly(!editable);
    // The lookup buttons follow editability, as the mayOpen check does for F5 in the fields.
    m_buscaRegButton->setEnabled(editable);
    m_buscaEntButton->setEnabled(editable);
    m_saidaLabel->setVisible(m_logic.departureShown());
    m_saida->setVisible(m_logic.departureShown());
    m_fechLabel->setVisible(m_logic.closingShown());
    m_fechamento->setVisible(m_logic.closingShown());
    push();
}

void TfDadosEntrega::showEvent(QShowEvent *event)
{
    // The focus is set after the base event, once the window is shown. Selecting all lets a typed
    // code replace the old one.
    QDialog::showEvent(event);
    m_codReg->setFocus();
    m_codReg->selectAll();
}

// Escape normally calls reject(); with this override it closes nothing.
void TfDadosEntrega::reject()
{
    // Left only through its buttons.
}

void TfDadosEntrega::push()
{
    m_codPed->setText(m_logic.orderCode());
    m_codReg->setText(m_logic.regionCode());
    m_descReg->setText(m_logic.regionDescription());
    m_codEnt->setText(m_logic.deliveryPersonCode());
    m_nomeEnt->setText(m_logic.deliveryPersonName());
    // An unset date shows as the editor's minimum date, since a QDateTimeEdit cannot be blank.
    m_saida->setDateTime(m_logic.departure().isValid() ? m_logic.departure() : m_saida->minimumDateTime());
    m_fechamento->setDateTime(m_logic.closing().isValid() ? m_logic.closing() : m_fechamento->minimumDateTime());
    pushFigures();
}

void TfDadosEntrega::pushFigures()
{
    // The quantity shows three decimals; the other figures go through BrFormat::money.
    m_quant->setText(BrFormat::number(m_logic.quantity(), 3));
    m_valor->setText(BrFormat::money(m_logic.unitValue()));
    m_totalEntrega->setText(BrFormat::money(m_logic.deliveryTotal()));
    m_total->setText(BrFormat::money(m_logic.orderTotal()));
    m_pago->setText(BrFormat::money(m_logic.paid()));
    m_troco->setText(BrFormat::money(m_logic.change()));
}

void TfDadosEntrega::gravar()
{
    // A figure still being typed counts as left; the others were left
    // already (leaving the amount paid again would undo a typed change).
    const std::pair<TEditV *, bool (DeliveryLogic::*)(const QString &)> figures[] = {
        {m_quant, &DeliveryLogic::leaveQuantity},
        {m_valor, &DeliveryLogic::leaveUnitValue},
        {m_pago, &DeliveryLogic::leavePaid},
        {m_troco, &DeliveryLogic::leaveChange},
    };
    // Only the focused figure is left again. If the quantity has the focus with a value
    // leaveQuantity refuses, the method returns before save() and the focus stays there.
    for (const auto &[field, leave] : figures)
        if (focusWidget() == field && !(m_logic.*leave)(field->text()))
            return;
    // On success accept() closes the window. On failure the figures are pushed back so the window
    // shows what the logic holds.
    if (m_logic.save())
        accept();
    else
        pushFigures();
}
