#include "app/ui/QtPortuguese.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

namespace {

// What Qt itself draws is Portuguese whatever the machine's locale: the
// context menu of a text field (the order list's search field, say).
TEST(QtPortugueseTest, ATextFieldsContextMenuOffersCopiarAndColar)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // a machine set up in English
    ASSERT_TRUE(installQtPortuguese(*qApp)) << "qtbase_pt_BR.qm missing: install qt6-translations-l10n";

    QLineEdit field(QStringLiteral("Pizza"));
    field.selectAll();
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (QAction *a : menu->actions())
        texts << a->text().section(u'\t', 0, 0).remove(u'&');
    EXPECT_TRUE(texts.contains(QStringLiteral("Copiar"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Colar"))) << texts.join(u'|').toStdString();
    EXPECT_EQ(QLocale().name(), QStringLiteral("pt_BR"));

    for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QLocale::setDefault(previous);
}

} // namespace
