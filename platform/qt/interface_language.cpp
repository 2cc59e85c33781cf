// Qt's own texts (choosers, message box buttons) in the interface language,
// from the translations installed with Qt.

#include <memory>

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/interface_language.h"
#include "platform/qt/backend.h"

namespace platform {

using namespace qt;

void set_interface_language(InterfaceLanguage language)
{
    application();
    static std::unique_ptr<QTranslator> installed;
    static bool german = false;
    const bool want_german = language == InterfaceLanguage::German;
    if (want_german == german && (installed || !want_german))
        return;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    german = want_german;
    // English is Qt's own; without the translations installed the texts
    // simply stay English.
    if (!want_german)
        return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        installed = std::move(translator);
    }
}

}  // namespace platform
