/*
 * Loads qtbase_ru into a translator owned by the application object, which must exist before the
 * call; a failed load leaves Qt's texts untranslated and isn't retried, the flag being set
 * already.
 */
#include "widgets/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <utility>

void LoadQtTranslation()
{
    static bool loaded = false;  // once however often the windows are made
    if (std::exchange(loaded, true))
        return;
    auto *translator = new QTranslator(QCoreApplication::instance());
#ifdef Q_OS_WIN
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
#else
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
    if (translator->load(QStringLiteral("qtbase_ru"), folder))
        QCoreApplication::installTranslator(translator);
}
