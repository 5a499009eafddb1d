/*
 * Sets Turkish (Turkey) as the default locale even when no translation loads, then loads Qt's
 * qtbase Turkish translation from Qt's translations folder and installs it; the translator is a
 * child of the application, so it lives as long as the application does.
 */
#include "app/turkish_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kavrel {

bool useTurkishQtTexts(QCoreApplication& app) {
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    QLocale::setDefault(turkish);
    auto* translator = new QTranslator(&app);
    if (!translator->load(turkish, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace kavrel
