#pragma once

#include "db/Database.h"

#include <QStringList>

// A small shop whose report figures were worked out by hand (see the
// expected totals in ReportCatalogueTest.cpp). The period of the reports is
// 01/12/2026 to 02/12/2026. It holds what the reports must not lose or
// double: an order of a deleted customer, a commission of a deleted delivery
// person, movements of a deleted product, an order with two commission rows
// (an old database), a cancelled order without a delivery person, an order
// closed the day after it was taken, ties on every date.
inline void fillReportShop(Database &db)
{
    const QStringList statements = {
        "UPDATE Empresa SET EMP_Nome='Velmora Teste Ltda', EMP_Fone='(11) 5555-0101'",
        "INSERT INTO Clientes (CLI_Codigo, CLI_Nome) VALUES ('0000000001', 'Ana Souza')",
        "INSERT INTO Clientes (CLI_Codigo, CLI_Nome) VALUES ('0000000002', 'Bruno Lima')",
        "INSERT INTO Entregadores (ENT_Codigo, ENT_Nome) VALUES ('000001', 'Carlos Dias')",
        "INSERT INTO Entregadores (ENT_Codigo, ENT_Nome) VALUES ('000002', 'Dora Reis')",
        "INSERT INTO Produtos (PRO_Codigo, PRO_Descricao, PRO_Unid, PRO_FeitoHora, PRO_Ativo, PRO_Quant, PRO_Min, "
        "PRO_PCusto, PRO_PVenda) VALUES ('         1', 'Arroz 5kg', 'PC', 'N', 'S', 5, 5, 2, 3.5)",
        "INSERT INTO Produtos (PRO_Codigo, PRO_Descricao, PRO_Unid, PRO_FeitoHora, PRO_Ativo, PRO_Quant, PRO_Min, "
        "PRO_PCusto, PRO_PVenda) VALUES ('         2', 'Pizza Grande', 'UN', 'S', 'S', 0, 0, 10, 30)",
        "INSERT INTO Produtos (PRO_Codigo, PRO_Descricao, PRO_Unid, PRO_FeitoHora, PRO_Ativo, PRO_Quant, PRO_Min, "
        "PRO_PCusto, PRO_PVenda) VALUES ('         3', 'Feijão 1kg', 'PC', 'N', 'S', 12.5, 2, 4, 7.25)",
        "INSERT INTO Produtos (PRO_Codigo, PRO_Descricao, PRO_Unid, PRO_FeitoHora, PRO_Ativo, PRO_Quant, PRO_Min, "
        "PRO_PCusto, PRO_PVenda) VALUES ('         4', 'Produto Inativo', 'UN', 'N', 'N', 1, 10, 5, 9.99)",
        // Movements; product 9 was deleted.
        "INSERT INTO Mov_Estq VALUES (1, '         1', 'EE', '2026-11-30', 10, 20, 'NF1')",
        "INSERT INTO Mov_Estq VALUES (2, '         1', 'EE', '2026-12-01', 5, 60, 'NF2')",
        "INSERT INTO Mov_Estq VALUES (3, '         3', 'SS', '2026-12-01', 2, 14.5, '00000001')",
        "INSERT INTO Mov_Estq VALUES (4, '         1', 'SS', '2026-12-02', 3, 135.5, '00000002')",
        "INSERT INTO Mov_Estq VALUES (5, '         9', 'EE', '2026-12-02', 1, 40, 'NF3')",
        "INSERT INTO Mov_Estq VALUES (6, '         3', 'SS', '2026-12-03', 1, 7.25, '00000006')",
        // Orders: code, status, customer, date, total, discount, delivery person, delivery value and count,
        // closing date, region. Customer 9 and region 9 were deleted.
        "INSERT INTO Pedidos (PED_Codigo, PED_Situ, PED_CodCli, PED_Data, PED_Total, PED_VDesc, PED_CodEnt, PED_VEnt, "
        "PED_QEnt, PED_DataT, PED_CodReg) VALUES ('00000001', 'F', '0000000001', '2026-12-01', 50, 5, '000001', 5, 1, "
        "'2026-12-02', '000001')",
        "INSERT INTO Pedidos (PED_Codigo, PED_Situ, PED_CodCli, PED_Data, PED_Total, PED_VDesc, PED_CodEnt, PED_VEnt, "
        "PED_QEnt, PED_DataT, PED_CodReg) VALUES ('00000002', 'F', '0000000009', '2026-12-01', 30, 0, '000001', 4, 2, "
        "'2026-12-01', '000009')",
        "INSERT INTO Pedidos (PED_Codigo, PED_Situ, PED_CodCli, PED_Data, PED_Total, PED_VDesc, PED_CodEnt, PED_VEnt, "
        "PED_QEnt, PED_DataT, PED_CodReg) VALUES ('00000003', 'C', '0000000002', '2026-12-02', 20, 0, NULL, 0, 0, "
        "NULL, NULL)",
        "INSERT INTO Pedidos (PED_Codigo, PED_Situ, PED_CodCli, PED_Data, PED_Total, PED_VDesc, PED_CodEnt, PED_VEnt, "
        "PED_QEnt, PED_DataT, PED_CodReg) VALUES ('00000004', 'A', '0000000001', '2026-12-02', 12.34, 0, '000002', 2, "
        "1, NULL, '000001')",
        "INSERT INTO Pedidos (PED_Codigo, PED_Situ, PED_CodCli, PED_Data, PED_Total, PED_VDesc, PED_CodEnt, PED_VEnt, "
        "PED_QEnt, PED_DataT, PED_CodReg) VALUES ('00000005', 'F', '0000000002', '2026-11-30', 40, 0, '000001', 4, 1, "
        "'2026-12-01', '000001')",
        "INSERT INTO Pedidos (PED_Codigo, PED_Situ, PED_CodCli, PED_Data, PED_Total, PED_VDesc, PED_CodEnt, PED_VEnt, "
        "PED_QEnt, PED_DataT, PED_CodReg) VALUES ('00000006', 'F', '0000000001', '2026-12-02', 25, 2.5, '000002', 3, "
        "1, "
        "'2026-12-02', '000001')",
        // Commissions: code, delivery person, booked, value, operation, status, paid, document. Order 1 has two
        // rows (the later one counts); delivery person 9 was deleted.
        "INSERT INTO CCE VALUES (1, '000001', '2026-12-01', 2, 'C', 'C', NULL, '00000001')",
        "INSERT INTO CCE VALUES (2, '000001', '2026-12-02', 2.5, 'C', 'A', NULL, '00000001')",
        "INSERT INTO CCE VALUES (3, '000001', '2026-12-01', 1.5, 'C', 'P', '2026-12-02', '00000002')",
        "INSERT INTO CCE VALUES (4, '000009', '2026-11-20', 3.1, 'C', 'P', '2026-12-01', '00000099')",
        "INSERT INTO CCE VALUES (5, '000002', '2026-12-02', 1.25, 'C', 'A', NULL, '00000006')",
        "INSERT INTO CCE VALUES (6, '000002', '2026-12-01', 0.75, 'C', 'A', NULL, '00000007')",
        "INSERT INTO CCE VALUES (7, '000002', '2026-11-30', 9, 'C', 'A', NULL, '00000008')",
    };
    for (const QString &s : statements)
        db.execute(s);
}
