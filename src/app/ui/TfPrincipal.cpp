/*
 * Builds the main window: a company header of five caption and value rows, a three-panel status
 * bar, and a menu bar made from the MenuDefinition table. Every leaf item starts disabled and runs
 * through the dispatcher once setAction registers its action. Menus and actions are kept in maps
 * keyed by caption path, so lookups by path or action id find the same objects. The first showing
 * queues login and start-up work, which fill the header and panels. Ending goes through an
 * optional handler, or else closes and quits.
 */
#include "app/ui/TfPrincipal.h"

#include "context/AppContext.h"
#include "app/FirstShowing.h"
#include "context/Session.h"
#include "controls/ui/ModalRunner.h"
#include "app/ui/TfSobre.h"
#include "security/ui/TfLogin.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const char *const kCodeProperty = "moduleCode";
const char *const kActionIdProperty = "actionId";

// Joins a caption path into one map key with U+001F between the parts. For example, {"Cadastros",
// "Clientes"} becomes "Cadastros\x1fClientes".
QString key(const QStringList &path) { return path.join(u'\x1f'); }

} // namespace

TfPrincipal::TfPrincipal(AppContext &ctx, QWidget *parent)
    : QMainWindow(parent)
    , m_ctx(ctx)
    , m_dispatch(ctx)
{
    setObjectName(QStringLiteral("TfPrincipal"));
    setWindowTitle(kCaption);
    buildHeader();
    buildStatusBar();
    buildMenu();

    // Only Sobre and Saida are given actions here. Every other leaf item stays disabled until
    // setAction registers it.
    m_sobre = new TfSobre(this);
    // The version is read each time the item is chosen, so a value set into the session after
    // construction is shown.
    setAction(MenuAction::Sobre, [this] {
        m_sobre->setVersion(m_ctx.session.versaoSistema);
        m_sobre->open();
    });
    setAction(MenuAction::Saida, [this] { endProgram(); });
}

TfPrincipal::~TfPrincipal() = default;

void TfPrincipal::buildHeader()
{
    auto *central = new QWidget(this);
    auto *outer = new QVBoxLayout(central);
    auto *heading = new QLabel(QStringLiteral("Programa Desenvolvido para:"), central);
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.5);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    outer->addWidget(heading);

    auto *grid = new QGridLayout;
    const QString captions[5] = {QStringLiteral("Empresa:"), QStringLiteral("Endereço:"), QStringLiteral("Telefone:"),
                                 QStringLiteral("Email:"), QStringLiteral("Home Page:")};
    const char *names[5] = {"lbEmpNome", "lbEmpEnder", "lbEmpFone", "lbEmpEmail", "lbEmpHomeP"};
    for (int i = 0; i < 5; ++i) {
        auto *caption = new QLabel(captions[i], central);
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        m_header[i] = new QLabel(central);
        m_header[i]->setObjectName(QString::fromLatin1(names[i]));
        m_header[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(caption, i, 0, Qt::AlignRight);
        grid->addWidget(m_header[i], i, 1);
    }
    grid->setColumnStretch(1, 1);
    outer->addLayout(grid);
    outer->addStretch();
    setCentralWidget(central);
}

void TfPrincipal::buildStatusBar()
{
    const QString texts[3] = {kPanelEmpresa, QStringLiteral("Usuario:"), QStringLiteral("Versão:")};
    const int stretch[3] = {1, 1, 1};
    for (int i = 0; i < 3; ++i) {
        m_panels[i] = new QLabel(texts[i], this);
        m_panels[i]->setObjectName(QStringLiteral("panel%1").arg(i));
        statusBar()->addWidget(m_panels[i], stretch[i]);
    }
}

void TfPrincipal::buildMenu()
{
    for (const MenuEntry &entry : MenuDefinition::entries()) {
        // The parent is looked up in m_menus as the loop goes, so the table must list a submenu
        // before its entries.
        const QStringList parentPath = entry.path.mid(0, entry.path.size() - 1);
        QMenu *parentMenu = entry.isTopLevel() ? nullptr : m_menus.value(key(parentPath));
        const MenuEntry *e = &entry; // the table lives for the whole run

        QAction *action = nullptr;
        if (MenuDefinition::hasChildren(entry)) {
            QMenu *m = parentMenu ? parentMenu->addMenu(entry.caption()) : menuBar()->addMenu(entry.caption());
            m_menus.insert(key(entry.path), m);
            action = m->menuAction();
            if (entry.isTopLevel()) {
                // A top-level menu only tells the dispatcher it opened. Its items are not
                // re-enabled here.
                connect(m, &QMenu::aboutToShow, this, [this, e] { m_dispatch.topLevelOpened(*e); });
            } else {
                // Asked afresh on every opening. The close is queued, not called, because
                // aboutToShow runs while the menu is still opening.
                connect(m, &QMenu::aboutToShow, this, [this, e, m] {
                    // Nothing is offered while the gate is shut, and the menu goes away.
                    const bool offered = m_dispatch.submenuOpened(*e);
                    offerItems(m, offered);
                    if (!offered)
                        QTimer::singleShot(0, m, &QMenu::close);
                });
            }
        } else {
            action = parentMenu ? parentMenu->addAction(entry.caption()) : menuBar()->addAction(entry.caption());
            // Leaf items start disabled. setAction, or offerItems when their submenu opens,
            // enables them.
            action->setEnabled(false);
            connect(action, &QAction::triggered, this, [this, e] { m_dispatch.itemChosen(*e); });
        }
        // The properties let offerItems and callers recover the module code and action id from a
        // bare QAction.
        action->setProperty(kCodeProperty, entry.code);
        action->setProperty(kActionIdProperty, entry.actionId);
        if (entry.hidden)
            action->setVisible(false);
        m_actions.insert(key(entry.path), action);
    }
}

// Submenu entries follow the gate alone. Leaves also need a registered action, so with offered
// true but no action for its id, an item stays disabled.
void TfPrincipal::offerItems(QMenu *menu, bool offered)
{
    for (QAction *a : menu->actions()) {
        if (a->menu())
            a->setEnabled(offered);
        else
            a->setEnabled(offered && m_dispatch.hasAction(a->property(kActionIdProperty).toString()));
    }
}

void TfPrincipal::setAction(const QString &actionId, std::function<void()> action)
{
    m_dispatch.setAction(actionId, std::move(action));
    // The id is registered with the dispatcher even when the table has no entry for it. Only a
    // known entry with a built QAction is enabled at once.
    if (const MenuEntry *entry = MenuDefinition::findAction(actionId))
        if (QAction *a = m_actions.value(key(entry->path)))
            a->setEnabled(m_dispatch.hasAction(actionId));
}

void TfPrincipal::chooseItem(const QString &actionId)
{
    // Goes through the action's triggered connection, the same path as a click. An id not in the
    // table does nothing.
    if (const MenuEntry *entry = MenuDefinition::findAction(actionId))
        if (QAction *a = m_actions.value(key(entry->path)))
            a->trigger();
}

void TfPrincipal::setLoginHandler(std::function<bool()> login) { m_loginHandler = std::move(login); }

void TfPrincipal::setEndProgramHandler(std::function<void()> endProgram) { m_endProgram = std::move(endProgram); }

void TfPrincipal::setCompanyHeader(const CompanyHeader &header)
{
    const QString values[5] = {header.nome, header.ender, header.fone, header.email, header.homeP};
    // The order matches the captions in buildHeader: name, address, phone, email, home page.
    for (int i = 0; i < 5; ++i)
        m_header[i]->setText(values[i]);
}

CompanyHeader TfPrincipal::companyHeader() const
{
    // The brace order must follow CompanyHeader's members in the same order that setCompanyHeader
    // reads them.
    return {m_header[0]->text(), m_header[1]->text(), m_header[2]->text(), m_header[3]->text(), m_header[4]->text()};
}

QString TfPrincipal::statusPanel(int index) const
{
    // An index outside 0 to 2 gives an empty string instead of reaching past the array.
    return index >= 0 && index < 3 ? m_panels[index]->text() : QString();
}

QAction *TfPrincipal::menuAction(const QStringList &path) const { return m_actions.value(key(path)); }

QMenu *TfPrincipal::menu(const QStringList &path) const { return m_menus.value(key(path)); }

void TfPrincipal::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The flag keeps the work to once per window, even if the window is hidden and shown again.
    if (m_firstShowingQueued)
        return;
    m_firstShowingQueued = true;
    // Queued so the window finishes showing before login opens a modal window over it.
    QMetaObject::invokeMethod(this, &TfPrincipal::runFirstShowing, Qt::QueuedConnection);
}

void TfPrincipal::runFirstShowing()
{
    // The callback shows login, then writes the user name into panel 1 either way. Its boolean
    // says whether the program stays open.
    FirstShowing work(m_ctx, [this] {
        const bool stays = showLogin();
        m_panels[1]->setText(QStringLiteral("Usuario:") + m_ctx.session.loginUsuario);
        return stays;
    });
    const FirstShowing::Result result = work.run();
    // The header and version panel change only when FirstShowing supplied them. The end request is
    // handled after both.
    if (result.header)
        setCompanyHeader(*result.header);
    if (!result.versionPanel.isEmpty())
        m_panels[2]->setText(result.versionPanel);
    if (result.outcome == FirstShowing::Outcome::ProgramEnded)
        endProgram();
}

bool TfPrincipal::showLogin()
{
    // A set handler replaces the login window entirely. Otherwise one TfLogin is created on first
    // need and reused.
    if (m_loginHandler)
        return m_loginHandler();
    if (!m_login)
        m_login = new TfLogin(m_ctx, this);
    Modal::run(*m_login);
    // True unless the login logic recorded a request to end the program.
    return !m_login->logic().programEndRequested();
}

void TfPrincipal::endProgram()
{
    // A set handler replaces the default close and quit entirely.
    if (m_endProgram) {
        m_endProgram();
        return;
    }
    close();
    QCoreApplication::quit();
}
