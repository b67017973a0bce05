#pragma once
// The player's language. Every text the player sees or hears passes through Tr:
// the English text stands in the code exactly as the game shows it, and a
// translation, where the player's language has one, takes its place. lupdate
// reads Tr and QTr as it reads QCoreApplication::translate (see CMakeLists.txt);
// a text kept in a constant is marked where it is written with QT_TRANSLATE_NOOP
// and translated where it is shown, in the same context.
#include <QString>
#include <QStringList>
#include <string>

namespace vz {

// n: the number of a sentence with plural forms, written %n in the text.
QString QTr(const char* context, const char* source, const char* comment = nullptr, int n = -1);
std::string Tr(const char* context, const char* source, const char* comment = nullptr, int n = -1);

// The languages the game speaks, in the order the Language menu lists them.
// Desktop follows the desktop's own (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
enum class LanguageChoice { Desktop, English, German, French, Spanish };
inline constexpr int kLanguageChoices = 5;
// The settings file's word for each choice.
inline constexpr const char* kLanguageKeys[kLanguageChoices] = {"desktop", "en", "de", "fr", "es"};
// A choice as the Language menu names it: the language in its own words.
QString LanguageName(LanguageChoice choice);

// With the application made, before any window: installs the game's and Qt's
// own translations for the chosen language, and its way of writing numbers.
// Returns the language shown ("en", "de", "fr" or "es").
QString UseLanguage(LanguageChoice choice);
// The language shown since: "en" until a language is used.
QString ShownLanguage();
// The first of a desktop's languages (QLocale::uiLanguages, in its order) that
// the game speaks; English, or none it speaks (C), gives "en".
QString FirstSpoken(const QStringList& desktop);

// A number as the player's language writes it (3.50, 3,50), without grouping.
QString ShownNumber(double value, int decimals);

}  // namespace vz
