/*
 * A dialog for entering or deleting one cash entry. Showing it asks the entry logic to prepare,
 * switches the widgets between entry and deletion modes and loads the values. "Gravar" and
 * "Excluir" copy the fields into the logic, run it, copy its results back and report to onSave.
 * pull and push move the values between the widgets and the logic.
 */
#include "finance/ui/TfDados_Caixa.h"

#include "controls/ui/ControlFonts.h"
#include "controls/ui/DatePicker.h"
#include "controls/ui/TEditV.h"
#include "controls/ui/WindowConventions.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TfDados_Caixa::TfDados_Caixa(AppContext &ctx, QWidget *parent)
    : QDialog(parent)
    , m_logic(ctx)
{
    WindowConventions::noTitleBarButtons(this);
    auto *layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setFont(ControlFonts::bold(12));
    layout->addWidget(m_title);
    auto *form = new QFormLayout;
    m_dc = new QComboBox(this);
    m_dc->setObjectName(QStringLiteral("CAI_DC"));
    m_dc->addItems({QStringLiteral("Débito"), QStringLiteral("Crédito")});
    // An optional date: the picker's minimum date stands for no date, which pull and push
    // translate.
    m_data = DatePicker::makeOptional(this, QStringLiteral("CAI_DATA"));
    m_valor = new TEditV(this, Qt::AlignRight);
    m_valor->setObjectName(QStringLiteral("CAI_VALOR"));
    m_valor->makeMoney();
    m_documento = new TEditV(this);
    m_documento->setObjectName(QStringLiteral("CAI_DOC"));
    m_descricao = new TEditV(this);
    m_descricao->setObjectName(QStringLiteral("CAI_DESC"));
    form->addRow(QStringLiteral("Deb./Crédito"), m_dc);
    form->addRow(QStringLiteral("Data"), m_data);
    form->addRow(QStringLiteral("Valor:"), m_valor);
    form->addRow(QStringLiteral("Documento:"), m_documento);
    form->addRow(QStringLiteral("Descrição:"), m_descricao);
    layout->addLayout(form);

    auto *buttons = new QHBoxLayout;
    m_gravar = new QPushButton(QStringLiteral("Gravar"), this);
    m_excluir = new QPushButton(QStringLiteral("Excluir"), this);
    auto *fechar = new QPushButton(QStringLiteral("Fechar"), this);
    for (QPushButton *b : {m_gravar, m_excluir, fechar}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    WindowConventions::enterMovesOn(this);
    WindowConventions::focusHighlight(this);

    connect(m_gravar, &QPushButton::clicked, this, [this] {
        // push runs after the call, so whatever the logic changed or cleared shows before onSave
        // runs.
        pull();
        const bool saved = m_logic.gravar();
        push();
        if (onSave)
            onSave(saved);
        // After a save the window stays open, with the focus back on D/C for the next entry.
        if (saved)
            m_dc->setFocus();
    });
    connect(m_excluir, &QPushButton::clicked, this, [this] {
        pull();
        const bool deleted = m_logic.excluir();
        push();
        if (onSave)
            onSave(deleted);
        // A deletion closes the window with accept; a failed one leaves it open.
        if (deleted)
            accept();
    });
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfDados_Caixa::showEvent(QShowEvent *event)
{
    // Spontaneous shows come from the window system; only a show started by the program prepares
    // the entry, so values already typed survive the others.
    if (!event->spontaneous()) {
        m_logic.prepare();
        const bool deleting = m_logic.deleting();
        setWindowTitle(m_logic.title());
        m_title->setText(m_logic.title());
        for (TEditV *e : {m_valor, m_documento, m_descricao})
            e->setReadOnly(deleting);
        m_dc->setEnabled(!deleting);
        m_data->setEnabled(!deleting);
        // Deletion mode shows only "Excluir" and locks the fields; entry mode shows only "Gravar".
        m_gravar->setVisible(!deleting);
        m_excluir->setVisible(deleting);
        push();
        (deleting ? static_cast<QWidget *>(m_excluir) : m_dc)->setFocus();
    }
    QDialog::showEvent(event);
}

void TfDados_Caixa::pull()
{
    // Index 0 is "Débito" and index 1 is "Crédito".
    m_logic.debito = m_dc->currentIndex() == 0;
    // A date left at the minimum becomes an invalid QDate, which means no date.
    m_logic.data = m_data->date() == m_data->minimumDate() ? QDate() : m_data->date();
    m_logic.valor = m_valor->text();
    m_logic.documento = m_documento->text();
    m_logic.descricao = m_descricao->text();
}

void TfDados_Caixa::push()
{
    m_dc->setCurrentIndex(m_logic.debito ? 0 : 1);
    m_data->setDate(m_logic.data.isValid() ? m_logic.data : m_data->minimumDate());
    m_valor->setText(m_logic.valor);
    m_documento->setText(m_logic.documento);
    m_descricao->setText(m_logic.descricao);
}
