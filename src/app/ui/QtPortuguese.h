#pragma once

class QCoreApplication;

// Qt's own texts (the context menu of every text field, the file and print
// dialogs, the preview's tool tips, the buttons of the message boxes) in
// Brazilian Portuguese whatever the machine's locale, from Debian's
// qt6-translations-l10n; the calendar pop-ups name months and week days in
// Portuguese too. The program's own dates and figures keep their fixed
// Brazilian formats. False when Qt's translation file is not installed (Qt's
// texts then stay in English).
bool installQtPortuguese(QCoreApplication &app);
