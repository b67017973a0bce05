/*
 * Chooses the language the game shows and installs its translations. UseLanguage resolves a
 * choice, either the desktop's through FirstSpoken or a kLanguages key. It records the result for
 * ShownLanguage, sets the default QLocale that ShownNumber formats with, and swaps in the game's
 * and Qt's translators. QTr and Tr then translate through whatever translators are installed.
 */
#include "platform/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vz {

// Each entry is cut to its bare code ("de-CH" or "de_DE" gives "de"). Only the rows after English
// in kLanguages are tried. An English entry ends the search, so ["en-GB", "de"] gives "en".
QString FirstSpoken(const QStringList& desktop) {
    for (const QString& wanted : desktop) {
        const QString code = wanted.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (code == QLatin1String("en")) break;
        for (int choice = int(LanguageChoice::English) + 1; choice < kLanguageChoices; ++choice)
            if (code == QLatin1String(kLanguages[choice].key)) return code;
    }
    return QStringLiteral("en");
}

QString QTr(const char* context, const char* source, const char* comment, int n) {
    return QCoreApplication::translate(context, source, comment, n);
}

std::string Tr(const char* context, const char* source, const char* comment, int n) {
    return QTr(context, source, comment, n).toStdString();
}

QString LanguageName(LanguageChoice choice) {
    return choice == LanguageChoice::Desktop ? QTr("Options", "&Follow the desktop")
                                             : QString::fromUtf8(kLanguages[int(choice)].name);
}

// Out of range, including negative choices, gives nullptr.
const char* LanguageKey(int choice) { return choice >= 0 && choice < kLanguageChoices ? kLanguages[choice].key : nullptr; }

namespace {
QString g_shown = QStringLiteral("en");
}

QString ShownLanguage() { return g_shown; }

QString UseLanguage(LanguageChoice choice) {
    const QString code = g_shown =
        choice == LanguageChoice::Desktop ? FirstSpoken(QLocale::system().uiLanguages())
                                           : QString::fromLatin1(kLanguages[int(choice)].key);
    // Numbers follow the desktop when the game does, else the chosen language.
    QLocale numbers = choice == LanguageChoice::Desktop ? QLocale::system() : QLocale(code);
    // Without grouping, 1234.5 with two decimals is shown as "1234.50" rather than "1,234.50".
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(numbers);
    // Static so they outlive the call. Removing both before loading makes a second call replace
    // the earlier language rather than add to it; English leaves both removed.
    static QTranslator game, qt;
    QCoreApplication::removeTranslator(&game);
    QCoreApplication::removeTranslator(&qt);
    if (code == QLatin1String("en")) return code;
    // Each translator is installed only if its file loaded: the game's from the resources, Qt's
    // from Qt's own translations folder.
    if (game.load(QStringLiteral(":/i18n/zibble_") + code)) QCoreApplication::installTranslator(&game);
    if (qt.load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
    return code;
}

QString ShownNumber(double value, int decimals) { return QLocale().toString(value, 'f', decimals); }

}  // namespace vz
