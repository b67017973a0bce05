#include "platform/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vz {

namespace {
// Each choice's language, as the translations' files are named, and its own name for itself
// (with the key that chooses it in the menu).
struct Known {
    const char* code;
    const char* name;
};
constexpr Known kKnown[kLanguageChoices] = {
    {"", ""}, {"en", "&English"}, {"de", "&Deutsch"}, {"fr", "F&ran\u00e7ais"}, {"es", "E&spa\u00f1ol"},
};

}  // namespace

QString FirstSpoken(const QStringList& desktop) {
    for (const QString& wanted : desktop) {
        const QString code = wanted.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (code == QLatin1String("en")) break;
        for (const Known& known : kKnown)
            if (*known.code && code == QLatin1String(known.code)) return code;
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
    return choice == LanguageChoice::Desktop ? QTr("Options", "&Follow the desktop") : QString::fromUtf8(kKnown[int(choice)].name);
}

namespace {
QString g_shown = QStringLiteral("en");
}

QString ShownLanguage() { return g_shown; }

QString UseLanguage(LanguageChoice choice) {
    const QString code = g_shown =
        choice == LanguageChoice::Desktop ? FirstSpoken(QLocale::system().uiLanguages()) : QString::fromLatin1(kKnown[int(choice)].code);
    // Numbers follow the desktop when the game does, else the chosen language.
    QLocale numbers = choice == LanguageChoice::Desktop ? QLocale::system() : QLocale(code);
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(numbers);
    static QTranslator game, qt;
    QCoreApplication::removeTranslator(&game);
    QCoreApplication::removeTranslator(&qt);
    if (code == QLatin1String("en")) return code;
    if (game.load(QStringLiteral(":/i18n/zibble_") + code)) QCoreApplication::installTranslator(&game);
    if (qt.load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
    return code;
}

QString ShownNumber(double value, int decimals) { return QLocale().toString(value, 'f', decimals); }

}  // namespace vz
