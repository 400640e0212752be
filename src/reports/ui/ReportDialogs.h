/*
 * Declares the four parameter dialogs as thin subclasses of ReportDialog. Each one only fills in a
 * ReportDialogDescription and passes the lookup window that matches its code. Everything they
 * share (layout, the code lookup, reading the report and handing it on) lives in ReportDialog. The
 * kind and the code settings given here shape the code row, its length, alignment and label, and
 * how Enter behaves.
 */
#pragma once

#include "reports/ui/ReportDialog.h"

// The four parameter dialogs of the Relatórios menu, each said by what it
// differs in.

// The period.
class TfDatas final : public ReportDialog
{
    Q_OBJECT
public:
    // Sets only the period kind and passes no lookup window (null), leaving every code setting at
    // its default.
    TfDatas(AppContext &ctx, TfTela_Impressora &chooser, QWidget *parent = nullptr)
        : ReportDialog(ctx,
                       {.name = QStringLiteral("TfDatas"),
                        .caption = QStringLiteral("Escolha as Datas Inicial e Final"),
                        .heading = QStringLiteral("Escolha o Período"),
                        .kind = Report::DialogKind::Period},
                       nullptr, chooser, parent)
    {}
};

// A customer and the period.
class TfDatasCli final : public ReportDialog
{
    Q_OBJECT
public:
    // The code takes at most 10 characters, the lookup hands its choice back under "Datas
    // Cliente", and enterMovesOn turns on the Enter convention.
    TfDatasCli(AppContext &ctx, LookupWindow &customers, TfTela_Impressora &chooser, QWidget *parent = nullptr)
        : ReportDialog(ctx,
                       {.name = QStringLiteral("TfDatasCli"),
                        .caption = QStringLiteral("Escolha um Cliente uma Data Inicial e uma Data Final"),
                        .heading = QStringLiteral("Escolha um Cliente uma Data Inicial e uma Data Final"),
                        .kind = Report::DialogKind::Customer,
                        .codeField = QStringLiteral("edCodigo"),
                        .codeWidth = 10,
                        .nameLabel = QStringLiteral("Nome:"),
                        .origem = QStringLiteral("Datas Cliente"),
                        .enterMovesOn = true},
                       &customers, chooser, parent)
    {}
};

// A delivery person and the period; Enter means nothing here.
class TfDatasEnt final : public ReportDialog
{
    Q_OBJECT
public:
    // The code takes at most 6 characters and is left-aligned; enterMovesOn keeps its false
    // default, so no Enter convention is installed.
    TfDatasEnt(AppContext &ctx, LookupWindow &deliveryPersons, TfTela_Impressora &chooser, QWidget *parent = nullptr)
        : ReportDialog(ctx,
                       {.name = QStringLiteral("TfDatasEnt"),
                        .caption = QStringLiteral("Escolha um Entregador uma Data Inicial e um Data Final"),
                        .heading = QStringLiteral("Escolha um Entregador uma Data Inicial e uma Data Final"),
                        .kind = Report::DialogKind::DeliveryPerson,
                        .codeField = QStringLiteral("edCodigo"),
                        .codeWidth = 6,
                        .nameLabel = QStringLiteral("Nome:"),
                        .origem = QStringLiteral("DatasEnt")},
                       &deliveryPersons, chooser, parent)
    {}
};

// A product (its code right-aligned) and the period.
class TfDatas_Produto final : public ReportDialog
{
    Q_OBJECT
public:
    // The code takes at most 10 characters and is right-aligned in a field named edCodPro; the
    // name row is labelled "Descrição:" and Enter moves on.
    TfDatas_Produto(AppContext &ctx, LookupWindow &products, TfTela_Impressora &chooser, QWidget *parent = nullptr)
        : ReportDialog(ctx,
                       {.name = QStringLiteral("TfDatas_Produto"),
                        .caption = QStringLiteral("Escolha um Produto e o Período"),
                        .heading = QStringLiteral("Escolha um Produto e a Data Inicial e Data Final"),
                        .kind = Report::DialogKind::Product,
                        .codeField = QStringLiteral("edCodPro"),
                        .codeWidth = 10,
                        .codeRightAligned = true,
                        .nameLabel = QStringLiteral("Descrição:"),
                        .origem = QStringLiteral("Datas_Produto"),
                        .enterMovesOn = true},
                       &products, chooser, parent)
    {}
};
