#pragma once
// The player's language. Every text the player sees or hears passes through Tr:
// the English text stands in the code exactly as the game shows it, and a
// translation, where the player's language has one, takes its place. lupdate
// reads Tr and QTr as it reads QCoreApplication::translate (see CMakeLists.txt);
// a text kept in a constant is marked where it is written with QT_TRANSLATE_NOOP
// and translated where it is shown, in the same context.
#include <QString>
#include <QStringList>
#include <iterator>
#include <string>

namespace vz {

// n: the number of a sentence with plural forms, written %n in the text.
QString QTr(const char* context, const char* source, const char* comment = nullptr, int n = -1);
std::string Tr(const char* context, const char* source, const char* comment = nullptr, int n = -1);

// The languages the game speaks, in the order the Language menu lists them:
// the desktop's own (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) first. A language is
// added by a row here, its translations/zibble_<key>.ts and its help,
// resources/media/zibble.<key>.hlp.
struct KnownLanguage {
    const char* key;   // the settings file's word, and the language of its translations' files
    const char* name;  // the language in its own words, with the key that chooses it in the menu
};
inline constexpr KnownLanguage kLanguages[] = {
    {"desktop", nullptr}, {"en", "&English"}, {"de", "&Deutsch"}, {"fr", "F&ran\u00e7ais"}, {"es", "E&spa\u00f1ol"},
};
inline constexpr int kLanguageChoices = int(std::size(kLanguages));
// An index of kLanguages; the names are those the code itself needs.
enum class LanguageChoice : int { Desktop = 0, English = 1, German = 2, French = 3, Spanish = 4 };
// A choice as the Language menu names it.
QString LanguageName(LanguageChoice choice);
// The settings file's word for a choice; none out of range.
const char* LanguageKey(int choice);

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
