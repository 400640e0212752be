/*
 * Checks the module-code table, then checks that each code is enforced where it is used. The
 * matrix test gives two users an active permission row for every code. For each code it flips the
 * rows so that one user lacks only that code and the other holds only it. It then drives every
 * menu entry, submenu title and register-list button carrying the code as each user. Menu actions
 * are swapped for recorders and list windows for ProbeList, so getting through is observed without
 * opening real windows.
 */
#include "access/Funcoes.h"
#include "app/MenuDefinition.h"
#include "app/ui/TfPrincipal.h"
#include "registers/CustomerRegister.h"
#include "registers/DeliveryPersonRegister.h"
#include "registers/ProductRegister.h"
#include "registers/RegionRegister.h"
#include "forms/ui/RegisterListWindow.h"
#include "forms/ui/RecordDataWindow.h"
#include "security/ModuleCodes.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <functional>
#include <map>

namespace {

using Kind = MessageService::Kind;

// The only message a refused user may see.
const ScriptedMessages::Shown kDenied{Kind::Warning, QStringLiteral("Usuário Sem Permissão para Entrar nesse Módulo")};

TEST(ModuleCodeTable, FiftyFourCodesInMenuOrderThatFitTheirColumns)
{
    const auto &table = ModuleCodes::table();
    ASSERT_EQ(table.size(), 54u);
    QSet<QString> seen;
    for (const ModuleCode &m : table) {
        SCOPED_TRACE(m.code.toStdString());
        EXPECT_FALSE(seen.contains(m.code));
        seen.insert(m.code);
        // Each stored code must fit its column, and each stored description must come out at
        // exactly kDescriptionWidth characters, whatever the length of the description.
        EXPECT_LE(ModuleCodes::storedCode(m.code).size(), ModuleCodes::kCodeWidth);
        EXPECT_EQ(ModuleCodes::storedDescription(m.description).size(), ModuleCodes::kDescriptionWidth);
    }
    // These spot checks pin entries to menu order, so adding or moving a code shifts these
    // indexes.
    EXPECT_EQ(table.front().code, QStringLiteral("1"));
    EXPECT_EQ(table[16].description, QStringLiteral("Cadastros->Regiões"));
    EXPECT_EQ(table[14].description, QStringLiteral("Cadastros->Produtos->Excluir"));
    EXPECT_EQ(table.back().description, QStringLiteral("Utilitários->Conf. Tipo da Impressora para o Ped."));
}

// A list window whose buttons record what they would open.
class ProbeList final : public RegisterListWindow
{
public:
    ProbeList(AppContext &ctx, ListDescription d, RecordDataWindow &unused)
        : RegisterListWindow(std::make_unique<RecordListLogic>(ctx, std::move(d)), unused)
    {}
    // The modes openData received; a probe passes when one click adds exactly one.
    QList<Modo> opened;

protected:
    // Records the mode instead of opening the data window, so a click that gets past the gate
    // leaves a trace without showing anything.
    void openData(Modo modo, const QString &) override { opened << modo; }
};

// The register lists whose buttons carry module codes.
const std::vector<std::pair<QString, std::function<ListDescription()>>> &registerLists()
{
    // Built on first call; each name labels probes and its function describes that register's
    // list, including gateCodes.
    static const std::vector<std::pair<QString, std::function<ListDescription()>>> lists{
        {QStringLiteral("Clientes"), CustomerRegister::list},
        {QStringLiteral("Entregadores"), DeliveryPersonRegister::list},
        {QStringLiteral("Produtos"), ProductRegister::list},
        {QStringLiteral("Regiões"), RegionRegister::list},
    };
    return lists;
}

// With both switches on, every module code is asked by the menu entries and
// list buttons that carry it; a user without the code is refused there and a
// user with only that code goes through. A code no window of this build
// carries yet is asked of the gate itself.
class GateMatrixTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        session.confLogin = session.confPermissao = QStringLiteral("S");
        // Both users get an active row for every table code, stored in column widths; grantAround
        // later toggles only PER_Ativo.
        for (const char *user : {kLacking, kOnly})
            for (const ModuleCode &m : ModuleCodes::table())
                db.execute(QStringLiteral("Insert Into Permissoes (PER_CodMod, PER_Descricao, PER_CodUser, PER_Ativo) "
                                          "Values (:cMod, :cDesc, :cUser, 'S')"),
                           {{"cMod", ModuleCodes::storedCode(m.code)},
                            {"cDesc", ModuleCodes::storedDescription(m.description)},
                            {"cUser", user}});
        // Every menu action with an id is replaced by a recorder appending that id to ran.
        window = std::make_unique<TfPrincipal>(ctx);
        for (const MenuEntry &e : MenuDefinition::entries())
            if (!e.actionId.isEmpty())
                window->setAction(e.actionId, [this, id = e.actionId] { ran << id; });
    }
    // kLacking has every code but `code`; kOnly has `code` alone.
    void grantAround(const QString &code)
    {
        // Each update rewrites every row of its user, and the Else branch resets all other codes.
        // So one call undoes the previous code's flip and no reset is needed between codes.
        db.execute(
            QStringLiteral("Update Permissoes Set PER_Ativo = Case When PER_CodMod = :cMod Then :cIn Else :cOut End "
                           "Where PER_CodUser = :cUser"),
            {{"cMod", code}, {"cIn", "N"}, {"cOut", "S"}, {"cUser", kLacking}});
        db.execute(
            QStringLiteral("Update Permissoes Set PER_Ativo = Case When PER_CodMod = :cMod Then :cIn Else :cOut End "
                           "Where PER_CodUser = :cUser"),
            {{"cMod", code}, {"cIn", "S"}, {"cOut", "N"}, {"cUser", kOnly}});
    }

    struct Probe {
        QString carrier;
        std::function<bool()> passes; // true when the action went through
    };

    // Collects every place gating on code: visible menu entries, list buttons whose gateCodes slot
    // holds it, and, if neither exists, the gate function itself.
    std::vector<Probe> probesFor(const QString &code)
    {
        std::vector<Probe> probes;
        for (const MenuEntry &e : MenuDefinition::entries()) {
            if (e.code != code || e.hidden)
                continue;
            const QString name = e.path.join(QStringLiteral(" > "));
            if (!MenuDefinition::hasChildren(e)) {
                probes.push_back({name, [this, &e] {
                                      ran.clear();
                                      window->menuAction(e.path)->trigger();
                                      // A leaf passes only when triggering it ran its own recorder
                                      // and nothing else.
                                      return ran == QStringList{e.actionId};
                                  }});
            } else {
                // A title: the menu bar's only warns; a submenu offers its items or not.
                probes.push_back({name, [this, &e] {
                                      QMenu *m = window->menu(e.path);
                                      m->popup(QPoint(0, 0));
                                      m->hide();
                                      // A top-level title passes when popping it up showed no
                                      // message; a submenu passes when its first item is enabled.
                                      if (e.isTopLevel())
                                          return messages.shown().isEmpty();
                                      return m->actions().first()->isEnabled();
                                  }});
            }
        }
        using B = RecordListLogic::Button;
        for (const auto &[list, describe] : registerLists()) {
            const ListDescription d = describe();
            // The slot index b is also used as the Button value, so gateCodes must list codes in
            // Button order.
            for (int b = 0; b < d.gateCodes.size(); ++b)
                if (d.gateCodes[b] == code)
                    probes.push_back({list + QStringLiteral(" button %1").arg(b), [this, describe, b] {
                                          // A throwaway data window that the list constructor
                                          // needs; ProbeList never opens it.
                                          RecordDataWindow unused(
                                              std::make_unique<RecordDataLogic>(ctx, RegionRegister::data()),
                                              RecordDataWindow::DeleteButton::Separate, nullptr);
                                          ProbeList lista(ctx, describe(), unused);
                                          QTest::mouseClick(lista.button(B(b)), Qt::LeftButton);
                                          return lista.opened.size() == 1;
                                      }});
        }
        // A code that no window carries is asked directly of permissionGate, which must answer
        // Allowed for kOnly.
        if (probes.empty())
            probes.push_back({QStringLiteral("gate"),
                              [this, code] { return Funcoes::permissionGate(ctx, code) == Funcoes::Gate::Allowed; }});
        return probes;
    }

    static constexpr const char *kLacking = "000001";
    static constexpr const char *kOnly = "000002";
    std::unique_ptr<TfPrincipal> window;
    QStringList ran;
};

TEST_F(GateMatrixTest, EveryCodeRefusesWithoutItAndLetsThroughWithIt)
{
    // Counts probes at menu entries and list buttons, leaving out direct gate calls, to show the
    // matrix really reached the windows.
    int carriedByWindows = 0;
    for (const ModuleCode &m : ModuleCodes::table()) {
        grantAround(m.code);
        for (const Probe &probe : probesFor(m.code)) {
            SCOPED_TRACE((m.code + QStringLiteral(" at ") + probe.carrier).toStdString());
            carriedByWindows += probe.carrier != QStringLiteral("gate");

            session.codUsuario = QString::fromLatin1(kLacking);
            // Messages are cleared first so that earlier probes do not count; kLacking must fail
            // and see only kDenied.
            messages.clear();
            EXPECT_FALSE(probe.passes());
            EXPECT_EQ(messages.shown(), QList<ScriptedMessages::Shown>{kDenied});

            session.codUsuario = QString::fromLatin1(kOnly);
            messages.clear();
            // kOnly must get through the same probe without any message.
            EXPECT_TRUE(probe.passes());
            EXPECT_TRUE(messages.shown().isEmpty());
        }
    }
    // The menu's 24 shown codes and the four lists' 16 buttons at least.
    EXPECT_GE(carriedByWindows, 40);
}

// Every code the menu and the register lists hand to the gate is one of the
// table; the other gated places name their codes through Modulo::.
TEST(ModuleCodeTable, EveryCodeGivenToTheGateIsInTheTable)
{
    for (const MenuEntry &e : MenuDefinition::entries()) {
        // Hidden entries are checked too; entries without a code are skipped.
        if (!e.code.isEmpty()) {
            EXPECT_TRUE(ModuleCodes::contains(e.code))
                << e.path.join(" > ").toStdString() << " " << e.code.toStdString();
        }
    }
    for (const auto &[list, describe] : registerLists()) {
        for (const QString &code : describe().gateCodes)
            EXPECT_TRUE(ModuleCodes::contains(code)) << list.toStdString() << " " << code.toStdString();
    }
}

} // namespace
