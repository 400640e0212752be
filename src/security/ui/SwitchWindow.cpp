/*
 * Gives the three settings windows one shape: a question and a "Não"/"Sim" combo box that mirrors
 * one switch of SwitchesLogic. The login, log and permission windows differ only in the switch,
 * object name, caption and question they pass in. Each fresh showing reads the switch into the
 * combo. "Gravar" saves the combo's choice through the same logic, and "Fechar" rejects without
 * saving.
 */
#include "security/ui/SwitchWindow.h"

#include "controls/ui/TBitBtnV.h"
#include "controls/ui/TComboBoxV.h"
#include "controls/ui/TLabelV.h"
#include "controls/ui/WindowConventions.h"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

const QString kNao = QStringLiteral("Não");
const QString kSim = QStringLiteral("Sim");

} // namespace

// which picks the switch that is both read on showing and saved by Gravar, so a window always
// saves the switch it displays.
SwitchWindow::SwitchWindow(AppContext &ctx, SwitchesLogic::Switch which, const QString &name, const QString &caption,
                           const QString &question, QWidget *parent)
    : QDialog(parent)
    , m_logic(ctx)
    , m_which(which)
{
    setObjectName(name);
    setWindowTitle(caption);
    WindowConventions::noTitleBarButtons(this);

    m_choice = new TComboBoxV(this);
    m_choice->setObjectName(QStringLiteral("cbEscolha"));
    // Item 0 is "Não" and item 1 is "Sim". Saving compares the text with kSim, so the items must
    // stay equal to these constants.
    m_choice->addItems({kNao, kSim});
    m_gravar = new TBitBtnV(QStringLiteral("Gravar"), this);
    m_fechar = new TBitBtnV(QStringLiteral("Fechar"), this);
    connect(m_gravar, &QPushButton::clicked, this, &SwitchWindow::gravar);
    connect(m_fechar, &QPushButton::clicked, this, &QDialog::reject);

    auto *row = new QHBoxLayout;
    row->addWidget(new TLabelV(question, this));
    row->addWidget(m_choice);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_gravar);
    buttons->addWidget(m_fechar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    WindowConventions::focusHighlight(this);
}

void SwitchWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return; // restored from minimised: keeps what it shows
    // If the switch can't be read and no value comes back, the combo keeps whatever it showed
    // last.
    if (const std::optional<bool> on = m_logic.isOn(m_which))
        m_choice->setCurrentText(*on ? kSim : kNao);
}

void SwitchWindow::gravar()
{
    // Only the text "Sim" saves the switch as on.
    const SwitchesLogic::SaveResult r = m_logic.save(m_which, m_choice->currentText() == kSim);
    // When the result has chooseNao set, the combo goes back to "Não", whatever the user chose.
    if (r.chooseNao)
        m_choice->setCurrentText(kNao);
}

TfConfig_Login::TfConfig_Login(AppContext &ctx, QWidget *parent)
    : SwitchWindow(ctx, SwitchesLogic::Switch::Login, QStringLiteral("TfConfig_Login"),
                   QStringLiteral("Configurações de Login de Usuário"),
                   QStringLiteral("Deseja ter Login de Usuários no Programa ?"), parent)
{}

TfConfig_Log::TfConfig_Log(AppContext &ctx, QWidget *parent)
    : SwitchWindow(ctx, SwitchesLogic::Switch::Log, QStringLiteral("TfConfig_Log"),
                   QStringLiteral("Deseja Gravar o Log das Operações dos Usuários ?"),
                   QStringLiteral("Deseja Gravar o Log das Operações do Usuários:"), parent)
{}

TfPermissao_Usuarios::TfPermissao_Usuarios(AppContext &ctx, QWidget *parent)
    : SwitchWindow(ctx, SwitchesLogic::Switch::Permissao, QStringLiteral("TfPermissao_Usuarios"),
                   QStringLiteral("Deseja Ter Permissão de Usuários no Programa ?"),
                   QStringLiteral("Deseja ter Permissão de Usuários ?"), parent)
{}
