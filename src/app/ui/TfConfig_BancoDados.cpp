/*
 * Builds the database-location dialog and hands each button to ConfigBancoDadosLogic, which tests,
 * saves and records the end request. The dialog only reacts to the outcome: Gravar accepts on
 * Saved, Sair rejects, and a failed test or save empties the field for another try. The field is
 * refilled from the logic each time the dialog is shown.
 */
#include "app/ui/TfConfig_BancoDados.h"

#include "controls/ui/WindowConventions.h"

#include "app/ConfigBancoDadosLogic.h"
#include "db/ConnectionMessages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfConfig_BancoDados::TfConfig_BancoDados(ConfigBancoDadosLogic &logic, QWidget *parent)
    : QDialog(parent)
    , m_logic(logic)
{
    setObjectName(QStringLiteral("TfConfig_BancoDados"));
    setWindowTitle(QStringLiteral("Configurações do Banco de Dados"));
    auto *layout = new QVBoxLayout(this);

    auto *title = new QLabel(QStringLiteral("Configuração do Banco de Dados"), this);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 4);
    title->setFont(bold);
    layout->addWidget(title);

    layout->addWidget(
        new QLabel(QStringLiteral("Caminho do Banco de Dados no Servidor(Local onde está o arquivo VD.FDB):"), this));
    m_folder = new QLineEdit(this);
    m_folder->setObjectName(QStringLiteral("edtPasta"));
    layout->addWidget(m_folder);

    for (const QString &help : {
             QStringLiteral("Caso Seja o Servidor deixe como está e clique em Salvar."),
             QStringLiteral("Caso Seja uma Estação digite o endereço do servidor na rede, ou seja,"
                            " o IP do servidor :(dois pontos) e o caminho onde está o arquivo VD.FDB"),
             ConnectionMessages::kSupportContact,
         }) {
        auto *line = new QLabel(help, this);
        line->setWordWrap(true);
        layout->addWidget(line);
    }

    auto *buttons = new QHBoxLayout;
    m_gravar = new QPushButton(QStringLiteral("Gravar"), this);
    m_sair = new QPushButton(QStringLiteral("Sair do Programa"), this);
    m_testar = new QPushButton(QStringLiteral("Testar"), this);
    for (QPushButton *b : {m_gravar, m_sair, m_testar}) {
        // None of the buttons is auto-default, so Enter in the path field presses none of them.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);

    connect(m_gravar, &QPushButton::clicked, this, &TfConfig_BancoDados::gravar);
    connect(m_sair, &QPushButton::clicked, this, &TfConfig_BancoDados::sair);
    connect(m_testar, &QPushButton::clicked, this, &TfConfig_BancoDados::testar);
    resize(560, 260);
    WindowConventions::focusHighlight(this);
}

void TfConfig_BancoDados::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Filled on every show, not in the constructor, so a dialog shown again starts from the
    // logic's folder rather than from an entry that was cleared.
    m_folder->setText(m_logic.initialFolder());
    m_folder->setFocus();
}

void TfConfig_BancoDados::testar()
{
    // Only Failed clears the field. Any other test outcome keeps the typed path.
    if (m_logic.testar(m_folder->text()) == ConfigBancoDadosLogic::Outcome::Failed)
        clearAndFocus();
}

void TfConfig_BancoDados::gravar()
{
    // Any outcome other than Saved, not only a failure, clears the field and keeps the dialog
    // open.
    if (m_logic.gravar(m_folder->text()) == ConfigBancoDadosLogic::Outcome::Saved)
        accept();
    else
        clearAndFocus();
}

void TfConfig_BancoDados::sair()
{
    // The end request goes to the logic before the dialog closes, because the caller asks the
    // logic, not the dialog result, whether to end.
    m_logic.sairDoPrograma();
    reject();
}

void TfConfig_BancoDados::clearAndFocus()
{
    m_folder->clear();
    m_folder->setFocus();
}
