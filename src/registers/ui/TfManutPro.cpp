/*
 * Builds the product list on ProductRegister's list description around the given product data
 * window, and selects the whole search text whenever focus enters the search field.
 */
#include "registers/ui/TfManutPro.h"

#include "registers/ProductRegister.h"
#include "registers/ui/TfDadosPro.h"

#include <QApplication>
#include <QLineEdit>

TfManutPro::TfManutPro(AppContext &ctx, TfDadosPro &data, QWidget *parent)
    : RegisterListWindow(std::make_unique<RecordListLogic>(ctx, ProductRegister::list()), data, parent)
{
    // The whole search text is selected on entering the field.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now == searchField())
            QMetaObject::invokeMethod(searchField(), &QLineEdit::selectAll, Qt::QueuedConnection);
    });
}
